// The program's text keeps the interface's family and size whatever else a text changes of its font: a bold label
// is as tall as the plain text beside it.
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <gtest/gtest.h>

#include <memory>

namespace {

// fontSettings is QML source pasted into the tested document; the other two fields are the
// expected font.
struct TFontCase {
    const char* fontSettings;
    int pixelSize;
    bool bold;
};

TEST(QuarnText, KeepsTheStylesFamilyAndSizeWhereAFontSettingLeavesThem)
{
    // Assigning a whole font must keep the family just as setting one property does.
    const TFontCase cases[] = {
        { "", 11, false },
        { "font.bold: true", 11, true },
        { "font.italic: true", 11, false },
        { "font: QuarnStyle.captionFont", 11, true },
        { "font: QuarnStyle.lenshelpCaptionFont", 12, true },
        { "font.pixelSize: 14", 14, false },
    };
    // Declared before the objects it creates, so it is destroyed after them.
    QQmlEngine engine;
    QQmlComponent plainComponent(&engine);
    plainComponent.setData("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nQuarnText { text: \"Lantern oil\" }",
        QUrl("qrc:/qml/plaintextprobe.qml"));
    std::unique_ptr<QObject> plain(plainComponent.create());
    ASSERT_NE(plain, nullptr) << plainComponent.errorString().toStdString();
    // The plain text supplies the expected family, so no font name is written into the test.
    const QFont plainFont = plain->property("font").value<QFont>();
    for (const TFontCase& fontCase : cases) {
        SCOPED_TRACE(fontCase.fontSettings);
        QQmlComponent component(&engine);
        // The second row becomes QuarnText { text: "Lantern oil"; font.bold: true }. The text is
        // the same as the plain one, so heights can be compared.
        component.setData(
            QByteArray("import QtQuick 2.15\nimport \"qrc:/qmlcomponents\"\nQuarnText { text: \"Lantern oil\"; ")
                + fontCase.fontSettings + " }",
            QUrl("qrc:/qml/textprobe.qml"));
        std::unique_ptr<QObject> text(component.create());
        ASSERT_NE(text, nullptr) << component.errorString().toStdString();
        const QFont font = text->property("font").value<QFont>();
        EXPECT_EQ(font.family().toStdString(), plainFont.family().toStdString());
        EXPECT_EQ(font.pixelSize(), fontCase.pixelSize);
        EXPECT_EQ(font.bold(), fontCase.bold);
        // Heights are comparable only at equal pixel size, so the rows with 12 and 14 skip this
        // check if the plain text has 11.
        if (fontCase.pixelSize == plainFont.pixelSize())
            EXPECT_EQ(text->property("implicitHeight").toReal(), plain->property("implicitHeight").toReal())
                << "as tall as the plain text";
    }
}

} // namespace
