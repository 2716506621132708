#include "host/device/QtLog.h"

#include "platform/Log.h"

#include <QString>

namespace host {

void quietenQt()
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
        (type == QtFatalMsg ? platform::logError : platform::logDebug)(message.toStdString());
    });
}

}  // namespace host
