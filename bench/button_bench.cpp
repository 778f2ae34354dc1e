// What painting the styled button costs, style by style, beside Qt's own push button of the same
// size and caption rendered into an image in the same run; and what a repaint that finds nothing
// changed costs. The end of the run prints each style's time as a ratio to the push button's.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QPushButton>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "controls/button/style_names.h"
#include "controls/button/styled_button.h"
#include "desktop/drawing_surface.h"
#include "desktop/fixed_palette.h"
#include "desktop/font.h"
#include "desktop/font_substitutes.h"
#include "desktop/picture.h"

namespace {

constexpr QSize kSize(81, 41);
const char* const kCaption = "&Split";
const char* const kQPushButton = "BM_QPushButtonRender";

// A shown window holding the widget at the benchmark's size, with what showing set off run.
void ShowAlone(QWidget& window, QWidget& widget) {
  window.resize(kSize);
  widget.setGeometry(QRect(QPoint(0, 0), kSize));
  window.show();
  QCoreApplication::processEvents();
}

controls::StyledButton& NewStyledButton(QWidget& window, std::int32_t type) {
  auto* button = new controls::StyledButton(&window);
  button->InitNew();
  button->SetButtonType(type);
  button->SetCaption(QString::fromLatin1(kCaption));
  ShowAlone(window, *button);
  return *button;
}

// An icon of one dark colour, so that every pixel takes part in every look.
platform::PictureRef SolidPicture(int size) {
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(QColor(0x20, 0x60, 0xA0));
  return platform::Picture::FromImage(platform::PictureKind::kIcon, image);
}

std::string StyleLabel(std::int32_t type) {
  return std::to_string(type) + " " + std::string(controls::ButtonStyleName(type));
}

void BM_QPushButtonRender(benchmark::State& state) {
  QWidget window;
  auto* button = new QPushButton(QString::fromLatin1(kCaption), &window);
  ShowAlone(window, *button);
  QImage image(kSize, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    button->render(&image);
    benchmark::DoNotOptimize(image.constBits());
  }
}
// Registered first, so the styles are measured against a figure from the same run.
BENCHMARK(BM_QPushButtonRender);

void BM_StyledButtonRedraw(benchmark::State& state) {
  const auto type = static_cast<std::int32_t>(state.range(0));
  QWidget window;
  controls::StyledButton& button = NewStyledButton(window, type);
  for (auto _ : state) {
    button.Redraw(controls::StateUp, true);
    benchmark::DoNotOptimize(button.Surface().constBits());
  }
  state.SetLabel(StyleLabel(type));
}
BENCHMARK(BM_StyledButtonRedraw)
    ->DenseRange(controls::StyleFramedBevel, controls::StyleGradientFramed);

void BM_StyledButtonRedrawUnchanged(benchmark::State& state) {
  QWidget window;
  controls::StyledButton& button = NewStyledButton(window, controls::StyleClassic3D);
  button.Redraw(controls::StateUp, true);
  for (auto _ : state) button.Redraw(controls::StateUp, false);
  state.SetLabel(StyleLabel(controls::StyleClassic3D));
}
BENCHMARK(BM_StyledButtonRedrawUnchanged);

// A disabled framed-bevel paint with a 32 x 32 picture (the picture's two silhouettes) and, at
// range 0, the same paint without one.
void BM_DisabledLookWithPicture(benchmark::State& state) {
  QWidget window;
  controls::StyledButton& button = NewStyledButton(window, controls::StyleFramedBevel);
  if (state.range(0) != 0) button.SetPictureNormal(SolidPicture(32));
  button.SetEnabled(false);
  for (auto _ : state) {
    button.Redraw(controls::StateUp, true);
    benchmark::DoNotOptimize(button.Surface().constBits());
  }
  state.SetLabel(state.range(0) != 0 ? "32 x 32 picture" : "no picture");
}
BENCHMARK(BM_DisabledLookWithPicture)->Arg(0)->Arg(1);

// One composition of a 32 x 32 picture as a dark-only silhouette, the disabled look's step.
void BM_RenderPicture(benchmark::State& state) {
  QWidget window;
  auto* button = new controls::StyledButton(&window);
  button->InitNew();
  ShowAlone(window, *button);
  platform::DrawingSurface surface(kSize, 0xC0C0C0);
  const platform::PictureRef picture = SolidPicture(32);
  const controls::PictureInk ink{.fill = 0x808080,
                                 .darkOnly = true,
                                 .mask = button->Fields().colours.MaskRGB,
                                 .useMask = platform::IsSet(button->Fields().saved.UseMaskColor)};
  for (auto _ : state) {
    controls::RenderPicture(surface, picture, QRect(5, 5, 32, 32), ink);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
  state.SetLabel("32 x 32, one silhouette");
}
BENCHMARK(BM_RenderPicture);

// What an embossed caption adds to a paint once the looks draw one: the layout's measuring and
// the two effect copies and the text, on a surface of the button's size.
void BM_EmbossedCaptionText(benchmark::State& state) {
  platform::DrawingSurface surface(kSize, 0xC0C0C0);
  surface.SelectFont(platform::Font().ToQFont());
  const std::string text = platform::ToAnsiCodePage(QString::fromLatin1(kCaption));
  const int count = static_cast<int>(std::strlen(kCaption));
  using namespace platform::draw_text;
  for (auto _ : state) {
    platform::Rect measured{1, 1, kSize.width() - 2, kSize.height() - 2};
    surface.DrawTextA(text, count, measured, DT_CALCRECT | DT_WORDBREAK);
    for (const int offset : {1, -1, 0}) {
      platform::Rect rect{measured.left + offset, measured.top + offset, measured.right + offset,
                          measured.bottom + offset};
      surface.SetTextColor(offset == 0 ? 0x000000 : 0x989898);
      surface.DrawTextA(text, count, rect, DT_CENTER | DT_VCENTER | DT_WORDBREAK);
    }
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(BM_EmbossedCaptionText);

// The console table as usual, and at the end every benchmark's time per iteration as a ratio
// to the push button's, in the order they ran.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0) continue;
      Mean& mean = MeanOf(run.benchmark_name());
      mean.label = run.report_label;
      mean.seconds += run.real_accumulated_time / static_cast<double>(run.iterations);
      ++mean.runs;  // repetitions are averaged
    }
    ConsoleReporter::ReportRuns(runs);
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    const Mean& push = MeanOf(kQPushButton);
    if (push.runs == 0) return;
    std::printf("\nratio_to_qpushbutton (QPushButton render: %.0f ns)\n", push.Time() * 1e9);
    for (const Mean& mean : means_) {
      std::printf("  %-36s %-18s %9.0f ns %8.3f\n", mean.name.c_str(), mean.label.c_str(),
                  mean.Time() * 1e9, mean.Time() / push.Time());
    }
    std::fflush(stdout);
  }

 private:
  struct Mean {
    std::string name;
    std::string label;
    double seconds = 0;  // the sum over repetitions
    int runs = 0;
    double Time() const { return seconds / runs; }
  };

  Mean& MeanOf(const std::string& name) {
    for (Mean& mean : means_) {
      if (mean.name == name) return mean;
    }
    return means_.emplace_back(Mean{name, {}, 0, 0});
  }

  std::vector<Mean> means_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  // The desktop's theme must not move the figures.
  QApplication::setPalette(platform::FixedPalette());
  platform::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
