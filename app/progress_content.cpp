/*
 * Builds the progress window's controls from a form design once, then moves the panel holding them
 * from window to window. ShowIn builds them when there is no panel, and otherwise reparents the
 * panel and resets it. TakeBack parks it under a widget that is never shown. A window destroyed
 * while it still holds the panel takes it along; panel_ then reads null and the next ShowIn builds
 * again.
 */
#include "app/progress_content.h"

#include "app/control_kinds.h"
#include "controls/button/styled_button.h"
#include "controls/panel/framed_panel.h"
#include "desktop/list_box.h"

namespace app {

namespace {

const QString kDesign = QStringLiteral(":/forms/frmProgress.json");
const QString kPanel = QStringLiteral("LinuxFrame");
const QString kLog = QStringLiteral("lstProgress");
const QString kButton = QStringLiteral("cClose");

}  // namespace

ProgressContent::ProgressContent() = default;

ProgressContent::~ProgressContent() = default;

platform::FormControls ProgressContent::ShowIn(QWidget& window, QWidget* owner) {
  if (panel_ == nullptr) {
    design_ = platform::LoadFormDesign(kDesign);
    controls_ = platform::BuildForm(window, design_, ProgramControlKinds(), owner);
    panel_ = &controls_.Get<controls::FramedPanel>(kPanel);
    // Read before a run can change them; AsDesigned puts these values back.
    panelCaption_ = panel_->Caption();
    buttonCaption_ = controls_.Get<controls::StyledButton>(kButton).Caption();
    logToolTip_ = controls_.Get<platform::ListBox>(kLog).toolTip();
    return controls_;
  }
  platform::ApplyFormSettings(window, design_, owner);
  // From the window before, should it still wait to be deleted, or from here.
  panel_->setParent(&window);
  AsDesigned();
  return controls_;
}

void ProgressContent::AsDesigned() {
  auto& log = controls_.Get<platform::ListBox>(kLog);
  log.Clear();
  log.setToolTip(logToolTip_);
  panel_->SetCaption(panelCaption_);
  controls_.Get<controls::StyledButton>(kButton).SetCaption(buttonCaption_);
  // The window opens with the focus on the log, the first control that takes it.
  log.setFocus();
}

void ProgressContent::TakeBack(QWidget& window) {
  // The next window may already have taken the panel, and a late call from the old one must not
  // pull it out.
  if (panel_ == nullptr || panel_->parentWidget() != &window) return;
  if (waiting_ == nullptr) {
    waiting_ = std::make_unique<QWidget>();
    waiting_->setFont(window.font());
    waiting_->setPalette(window.palette());
  }
  panel_->setParent(waiting_.get());
}

}  // namespace app
