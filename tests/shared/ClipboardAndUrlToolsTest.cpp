/*
 * Checks how JSON travels over the clipboard as unpadded base64 of CBOR, and how dotted names in a
 * text are detected, sanitized or masked. Some tests pass chosen text straight to the converters,
 * others set a value and read it back through the same helper. Input that is not a usable CBOR map
 * has to give an empty object, also when it declares huge lengths. The last test joins the parts:
 * a helper built from the clipboard and the link tools stores a text sanitized or as it is.
 */
#include "TLargestAllocationRecorder.h"

#include "shared/TClipboardHelper.h"
#include "shared/TQuarnClipboardHelper.h"
#include "shared/TQuarnUrlTools.h"

#include <QJsonArray>

#include <gtest/gtest.h>

using quarn::shared::TQuarnClipboardHelper;
using quarn::shared::TQuarnUrlTools;
using shared::TClipboardHelper;

TEST(TClipboardHelper, EmptyObjectIsOneCborByte)
{
    TClipboardHelper helper;
    // An empty CBOR map is the byte 0xA0, in base64 "oA==", and the padding is dropped.
    EXPECT_EQ(helper.convertJsonObjectToBase64String(QJsonObject()), QString("oA"));
    EXPECT_EQ(helper.convertBase64StringAsJsonObject("oA"), QJsonObject());
}

TEST(TClipboardHelper, JsonObjectSurvivesTheClipboard)
{
    TClipboardHelper helper;
    const QJsonObject object { { "name", "preset" }, { "count", 3 }, { "ratio", 0.5 },
        { "nested", QJsonObject { { "list", QJsonArray { 1, "two", true } } } } };
    helper.setJsonObjectAsBase64String(object);
    EXPECT_FALSE(helper.getTextFromClipboard().endsWith('='));
    EXPECT_EQ(helper.getBase64StringAsJsonObject(), object);
}

TEST(TClipboardHelper, AnythingButACborMapGivesAnEmptyObject)
{
    TClipboardHelper helper;
    const QJsonObject empty;
    // In order: nothing, no base64 characters, the integer 1 (byte 01), a map cut off after its
    // key (A1 61 61) and a lone break code (FF).
    for (const QString& text : { QString(), QString("!!!"), QString("AQ"), QString("oWFh"), QString("/w") })
        EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), empty) << text.toStdString();
    helper.setTextInClipboard(QString());
    EXPECT_EQ(helper.getBase64StringAsJsonObject(), empty);
}


TEST(TClipboardHelper, DeclaredLengthsBeyondThePastedBytesAreRefusedBeforeAnythingIsAllocated)
{
    if (!shared::tests::TLargestAllocationRecorder::isAvailable())
        GTEST_SKIP() << "allocations can only be watched under AddressSanitizer";
    TClipboardHelper helper;
    // A one-entry map whose value declares far more than the text holds.
    const struct {
        const char* name;
        // Each case starts with A1 61 61, a map of one pair with the key "a". In the first, 5A
        // announces a four-byte length, 0x66666666 or 1717986918, and a single byte follows. The
        // last two cases declare true lengths and are refused for depth and for total size.
        QByteArray cbor;
    } cases[] = {
        { "byte string of 1.7 GB", QByteArray::fromHex("a161615a6666666600") },
        { "text string of 1.7 GB", QByteArray::fromHex("a161617a6666666600") },
        { "chunk of 1.7 GB", QByteArray::fromHex("a161615f5a66666666ff") },
        { "array of 2^28 elements", QByteArray::fromHex("a161619a0fffffff00") },
        { "map of 2^60 pairs", QByteArray::fromHex("a16161bb0fffffffffffffff00") },
        { "nesting of 200 arrays", QByteArray::fromHex("a16161") + QByteArray(200, char(0x81)) + QByteArray(1, 0) },
        { "more than a megabyte", QByteArray::fromHex("a161615a00100000") + QByteArray(0x100000, 'x') },
    };
    for (const auto& bad : cases) {
        const QString text = QString::fromLatin1(bad.cbor.toBase64());
        // Created after the text, so that building the input is not measured. The bound grows with
        // the text: allocations in proportion to the pasted bytes are fine, those in proportion to
        // a declared length are not.
        shared::tests::TLargestAllocationRecorder allocations;
        EXPECT_EQ(helper.convertBase64StringAsJsonObject(text), QJsonObject()) << bad.name;
        EXPECT_LT(allocations.largest(), size_t(4 * text.size() + 4096)) << bad.name;
    }
    // The counterpart with a true length of 65536 bytes, which shows that the refusals above do
    // not hit every byte string.
    const QByteArray fits = QByteArray::fromHex("a161615a00010000") + QByteArray(0x10000, 'x');
    EXPECT_FALSE(helper.convertBase64StringAsJsonObject(QString::fromLatin1(fits.toBase64())).value("a").toString().isEmpty());
}

TEST(TQuarnUrlTools, DetectsTextsThatMayHoldALink)
{
    TQuarnUrlTools tools;
    // A dot between digits does not count as a link, nor does one that ends a sentence.
    EXPECT_FALSE(tools.mayContainLink("costs 12.50 oz"));
    EXPECT_TRUE(tools.mayContainLink("see notes.txt"));
    EXPECT_FALSE(tools.mayContainLink("no link here."));
}

TEST(TQuarnUrlTools, ReplacesCharactersOutsideTheAddressSet)
{
    TQuarnUrlTools tools;
    QString text = "a b";
    tools.replaceNonUrlCharacters(text);
    EXPECT_EQ(text, QString("a?b"));

    // The hyphen is a character of its own, not a range from "+" to "_".
    QString lookalikes = "x<y>z@a[b\\c]d^e";
    tools.replaceNonUrlCharacters(lookalikes);
    EXPECT_EQ(lookalikes, QString("x?y?z?a?b?c?d?e"));
    for (const QString& allowed : QStringList { "aZ09", "$+-_.;:/?&=" })
        EXPECT_FALSE(tools.containsNonUrlCharacter(allowed)) << allowed.toStdString();
    for (const QString& refused : QStringList { "<", "@", "^", "!", "(", "~", QString::fromUtf8("é") })
        EXPECT_TRUE(tools.containsNonUrlCharacter(refused)) << refused.toStdString();
}

TEST(TQuarnUrlTools, SanitizesOnlyDottedNames)
{
    TQuarnUrlTools tools;
    EXPECT_EQ(tools.sanitizeLinks(QString::fromUtf8("read résumé.pdf now")), QString("read r?sum?.pdf now"));
    EXPECT_EQ(tools.sanitizeLinks(QString::fromUtf8("ünïcode words stay")), QString::fromUtf8("ünïcode words stay"));
    // The final "!" stays although it is outside the address set, because punctuation after the
    // name is not part of it.
    EXPECT_EQ(tools.sanitizeLinks(QString::fromUtf8("go to wwẉ.exämple.com!")), QString("go to ww?.ex?mple.com!"));
    EXPECT_EQ(tools.sanitizeLinks(QString::fromUtf8("ä.b ends.")), QString("?.b ends."));
}

// Unlike sanitizing, masking puts one "?" in place of the whole name, however long. What follows
// the name stays, such as the path in "?/offers?id=3.", and so do numbers like 12.50.
TEST(TQuarnUrlTools, MasksEveryDottedNameOfATypedText)
{
    TQuarnUrlTools tools;
    const struct {
        const char* typed;
        const char* sent;
    } cases[] = {
        { "no link here", "no link here" },
        { "a sentence. and another", "a sentence. and another" },
        { "sells 12.50 oz of flour", "sells 12.50 oz of flour" },
        { "visit www.example.com now", "visit ? now" },
        { "see shop.example.org/offers?id=3.", "see ?/offers?id=3." },
        { "two: a.b and c.d!", "two: ? and ?!" },
        { "ends with a dot.", "ends with a dot." },
    };
    for (const auto& c : cases)
        EXPECT_EQ(tools.maskLinks(QString::fromUtf8(c.typed)), QString::fromUtf8(c.sent)) << c.typed;
    EXPECT_EQ(tools.maskLinks(QString::fromUtf8("read résumé.pdf")), QString("read ?"));
}

TEST(TQuarnClipboardHelper, CopiesWithAndWithoutSanitizing)
{
    // Shared with the helper, so the test can read back what the helper stored.
    auto clipboard = std::make_shared<TClipboardHelper>();
    TQuarnClipboardHelper helper(clipboard, std::make_shared<TQuarnUrlTools>());
    // The first two letters of the name are Cyrillic lookalikes, hence two question marks before
    // "ample.com".
    helper.copySanitizedText(QString::fromUtf8("visit ехample.com"));
    EXPECT_EQ(clipboard->getTextFromClipboard(), QString("visit ??ample.com"));
    helper.copyText(QString::fromUtf8("visit ехample.com"));
    EXPECT_EQ(clipboard->getTextFromClipboard(), QString::fromUtf8("visit ехample.com"));
}
