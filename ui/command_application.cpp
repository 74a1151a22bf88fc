#include "ui/command_application.h"

#include <QGuiApplication>
#include <clocale>

namespace tellix {
namespace {

// QCoreApplication keeps references to these for its whole life.
int argumentCount = 1;
char programName[] = "tellix";
char* arguments[] = {programName, nullptr};

// Qt's note that a headless session has no runtime folder, which nothing
// here needs; every other message goes on as before.
QtMessageHandler previousHandler = nullptr;
void QuietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR")) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

CommandApplication::CommandApplication(Kind kind) {
  if (QCoreApplication::instance()) return;
  if (kind == Kind::Core) {
    application_ = std::make_unique<QCoreApplication>(argumentCount, arguments);
    return;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (!previousHandler) previousHandler = qInstallMessageHandler(QuietHandler);
  application_ = std::make_unique<QGuiApplication>(argumentCount, arguments);
  // The application takes the C library's locale from the environment;
  // numbers keep the "C" form.
  std::setlocale(LC_NUMERIC, "C");
}

CommandApplication::~CommandApplication() = default;

}  // namespace tellix
