/*
 * Sets up Qt's environment before the application object exists, then publishes the application
 * and screen that the tests share; logging rules already set by the caller are kept.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/Application.h"
#include "platform/Screen.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("QT_LOGGING_RULES", "default.warning=false", 0);
    TApplication application;
    TScreen screen;
    Application = &application;
    Screen = &screen;
    return RUN_ALL_TESTS();
}
