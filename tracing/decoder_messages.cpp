#include "tracing/decoder_messages.h"

#include <QString>
#include <QtGlobal>
#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>

namespace tellix {
namespace {

thread_local DecoderMessages* collecting = nullptr;
QtMessageHandler previousHandler = nullptr;

void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (collecting && type != QtFatalMsg) {
    collecting->Add(message.trimmed().toStdString());
    return;
  }
  previousHandler(type, context, message);
}

// Qt's TIFF reader opens every file under this name, which tells nothing.
constexpr const char* kQtTiffClientName = "foo";

// libtiff's report, "module: text" as its own handler prints it, without
// the module when it is the name Qt opened the file under.
void CollectTiff(const char* module, const char* format, va_list arguments) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  const QString message = module && std::strcmp(module, kQtTiffClientName) != 0
                              ? QString("%1: %2").arg(module, text)
                              : QString(text);
  if (collecting) {
    collecting->Add(message.trimmed().toStdString());
    return;
  }
  qWarning("%s", qPrintable(message));
}

}  // namespace

void CollectDecoderMessages() {
  static std::once_flag installed;
  std::call_once(installed, [] {
    previousHandler = qInstallMessageHandler(Collect);
    TIFFSetWarningHandler(CollectTiff);
    TIFFSetErrorHandler(CollectTiff);
  });
}

DecoderMessages::DecoderMessages() : outer_(collecting) {
  collecting = this;
}

DecoderMessages::~DecoderMessages() {
  collecting = outer_;
}

void DecoderMessages::Add(const std::string& message) {
  if (std::find(messages_.begin(), messages_.end(), message) == messages_.end())
    messages_.push_back(message);
}

}  // namespace tellix
