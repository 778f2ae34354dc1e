// button-preview: renders a styled button, or a gallery of all its looks, to a PNG file, on the
// offscreen platform with a fixed palette, so that the picture is the same on every desktop.
#include <QApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <optional>

#include "desktop/fixed_palette.h"
#include "desktop/font_substitutes.h"
#include "tools/button_preview/button_render.h"
#include "tools/button_preview/gallery.h"
#include "tools/button_preview/preview_options.h"

namespace {

constexpr int kWriteFailed = 1;
constexpr int kRefused = 2;

void PrintError(const QString& message) {
  std::fprintf(stderr, "button-preview: %s\n", qPrintable(message));
}

}  // namespace

int main(int argc, char** argv) {
  // Taken before Qt sees them: Qt removes the arguments it takes for its own.
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments.append(QString::fromLocal8Bit(argv[i]));
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // The screen's ratio is fixed when the application starts, so it is set from the argument
  // before, and to 1 without one, whatever the desktop asks for: the same picture everywhere.
  const std::optional<double> scale =
      button_preview::ReadScale(button_preview::ScaleArgument(arguments));
  qputenv("QT_SCALE_FACTOR", QByteArray::number(scale.value_or(1.0)));
  qunsetenv("QT_SCREEN_SCALE_FACTORS");
  qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
  QApplication application(argc, argv);
  QApplication::setPalette(platform::FixedPalette());
  platform::InstallFontSubstitutes();

  button_preview::PreviewOptions options;
  QString message;
  switch (button_preview::ParseOptions(arguments, options, message)) {
    case button_preview::ParseOutcome::kHelp: std::fputs(qPrintable(message), stdout); return 0;
    case button_preview::ParseOutcome::kRefused:
      PrintError(message + QStringLiteral(" (see --help)"));
      return kRefused;
    case button_preview::ParseOutcome::kRun: break;
  }

  const QImage image = options.gallery ? button_preview::RenderGallery(options)
                                       : button_preview::PreviewStage(options).Shot();
  if (!image.save(options.out, "PNG")) {
    PrintError(QStringLiteral("cannot write %1").arg(options.out));
    return kWriteFailed;
  }
  return 0;
}
