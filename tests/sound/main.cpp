// The sound tests need a QApplication for the real windows, offscreen; every
// message the program logs is kept so that a test can say it stayed quiet.
#include <gtest/gtest.h>

#include <QApplication>

#include "desktop.h"
#include "server_helpers.h"

namespace crumbleton::testing {
QStringList loggedMessages;
}

namespace {
QtMessageHandler defaultHandler = nullptr;
void Keep(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    crumbleton::testing::loggedMessages << message;
    if (defaultHandler != nullptr) defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    defaultHandler = qInstallMessageHandler(Keep);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    crumbleton::InstallFontSubstitutes();
    return RUN_ALL_TESTS();
}
