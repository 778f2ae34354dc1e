#pragma once

namespace platform {

// Tells Qt which installed faces stand in for the Windows fonts the windows and controls name.
// Call once, after the application object exists.
void InstallFontSubstitutes();

// Which face stands in for 宋体 in captions of a Latin script. The Song faces (SimSun as much as
// AR PL UMing) give every Latin letter one width, so that "Open file" reads "Open fi le": the
// English windows take the sans serif face for their Latin letters, and the Song face for any
// Chinese. The Chinese windows keep the Song face. Call before the windows are made.
void UseLatinFaceForSong(bool latin);

}  // namespace platform
