#pragma once
// What the text-copy tests share: a text field like the interface's and the texts that the
// copy actions published through a signal spy carry.

#include "input/IGameAction.h"
#include "input/TGameActionCopyTextToClipboard.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace quarn::textinputtest {

// A text input with "hello world" whose first word is selected, with the selection flag that
// the interface's text building blocks give their fields; `extraProperties` is QML added to it.
inline std::unique_ptr<QObject> makeTextInput(QQmlEngine& engine, const QString& extraProperties)
{
    QQmlComponent component(&engine);
    component.setData(QStringLiteral("import QtQuick 2.15\nTextInput { text: \"hello world\"; "
                                     "property bool hasSelection: selectionStart !== selectionEnd; %1 "
                                     "Component.onCompleted: select(0, 5) }")
                          .arg(extraProperties)
                          .toUtf8(),
        QUrl());
    std::unique_ptr<QObject> input(component.create());
    EXPECT_TRUE(input) << component.errorString().toStdString();
    return input;
}

// The texts of the published actions, which must all be plain copy actions.
inline QStringList publishedTexts(const QSignalSpy& published)
{
    QStringList texts;
    for (const QList<QVariant>& arguments : published) {
        const auto action = arguments.at(0).value<std::shared_ptr<input::IGameAction>>();
        const auto copy = std::dynamic_pointer_cast<input::TGameActionCopyTextToClipboard>(action);
        EXPECT_NE(copy, nullptr);
        if (copy)
            texts << copy->getText();
    }
    return texts;
}

} // namespace quarn::textinputtest
