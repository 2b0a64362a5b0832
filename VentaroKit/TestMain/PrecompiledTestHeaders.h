#pragma once

// The outside headers that nearly every test source parses before its own code, compiled once per
// test program. Only headers from outside the project belong here: they do not change while one
// works, so editing a project header rebuilds no more than it did. Each Qt part is included only
// where the program links that Qt library.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#ifdef QT_CORE_LIB
#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QVariantList>
#include <QVariantMap>
#endif

#ifdef QT_GUI_LIB
#include <QColor>
#include <QGuiApplication>
#endif

#ifdef QT_QML_LIB
#include <QQmlComponent>
#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>
#endif

#ifdef QT_QUICK_LIB
#include <QQuickItem>
#include <QQuickWindow>
#endif
