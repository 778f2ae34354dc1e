// A drag source for the drop tests, as a file manager is one: a small window at the top left of
// the screen that, pressed, drags the links given on its command line (or, with --text, a text)
// over the X drag-and-drop protocol. It prints what the drop target did with it, and ends a few
// seconds later: the target reads the dragged data from it after the drop. Its window is named
// "drag source <process id>".
//   drag_source URL... | drag_source --text TEXT
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
 public:
  explicit DragSource(QStringList arguments) : arguments_(std::move(arguments)) {
    setWindowTitle(QStringLiteral("drag source %1").arg(QCoreApplication::applicationPid()));
    setGeometry(0, 0, 120, 120);
  }

 protected:
  void mousePressEvent(QMouseEvent*) override {
    auto* data = new QMimeData;
    if (arguments_.value(0) == QLatin1String("--text")) {
      data->setText(arguments_.value(1));
    } else {
      QList<QUrl> links;
      for (const QString& argument : arguments_) links << QUrl(argument);
      data->setUrls(links);
    }
    auto* drag = new QDrag(this);
    drag->setMimeData(data);
    const Qt::DropAction done = drag->exec(Qt::CopyAction | Qt::LinkAction);
    std::printf("%s\n", done == Qt::IgnoreAction ? "refused" : "dropped");
    std::fflush(stdout);
    QTimer::singleShot(5000, qApp, &QApplication::quit);
  }

 private:
  QStringList arguments_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  DragSource source(application.arguments().mid(1));
  source.show();
  return application.exec();
}
