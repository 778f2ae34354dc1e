// Saving and loading the panel's three properties.
#include "controls/panel/framed_panel.h"
#include "desktop/property_bag.h"

namespace controls {

namespace {

constexpr platform::ColourValue kDefaultBackColor =
    platform::SystemColourValue(platform::system_colour::kButtonFace);

}  // namespace

void FramedPanel::UserControl_ReadProperties(const platform::PropertyBag& bag) {
  // Stored as read, without notifications; a key that fails keeps the ones before it. The
  // picture is saved under both "Image" and "Picture"; "Picture" is read last and so wins.
  SetHostBackColor(static_cast<platform::ColourValue>(
      bag.ReadInt32(u"BackColor", static_cast<std::int32_t>(kDefaultBackColor))));
  client_->SetPicture(bag.ReadPicture(u"Image"));
  caption_->SetCaption(bag.ReadString(u"Caption", QString()));
  client_->SetPicture(bag.ReadPicture(u"Picture"));
}

void FramedPanel::UserControl_WriteProperties(platform::PropertyBag& bag) {
  // A value equal to its default is left out; a picture that is not set leaves no entry anyway.
  if (HostBackColor() != kDefaultBackColor) {
    bag.WriteInt32(u"BackColor", static_cast<std::int32_t>(HostBackColor()));
  }
  bag.WritePicture(u"Image", Picture());
  if (!Caption().isEmpty()) bag.WriteString(u"Caption", Caption());
  bag.WritePicture(u"Picture", Picture());
}

QStringList FramedPanel::TextKeys() { return {QStringLiteral("Caption")}; }

}  // namespace controls
