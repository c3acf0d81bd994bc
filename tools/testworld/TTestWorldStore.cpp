/*
 * Plays the server side of the store: handle reads one store request from the reader, logs it and
 * leaves the answer in its last argument. The pages come from categoryOffers and offers, which
 * filter the world's offers, while buy and transfer change the coins, add to the history and put
 * the new balance ahead of the success message. The coins, the history and the blessing charges
 * are the shared state, so later pages and purchases depend on earlier ones. The pictures are
 * drawn separately, from the image identifiers that the categories and offers name.
 */
#include "TTestWorldStore.h"

#include "support/peers/PeerServerMessages.h"

#include <QBuffer>
#include <QColor>
#include <QDateTime>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QUrl>

#include <algorithm>

// The blessing pictures are compiled into the library; a static library's resources are registered by hand.
static void initialiseBlessingPictures()
{
    // Q_INIT_RESOURCE declares a function of its own and does not work inside a namespace, so this
    // wrapper stands outside quarn::testworld.
    Q_INIT_RESOURCE(blessingpictures);
}

namespace quarn::testworld {

namespace peers = testsupport::peers;

namespace {

// The first byte of an offers request. It decides which fields come before the two closing bytes:
// two strings for a category name, one string for a search, one byte for either deep link, four
// bytes for an offer id and nothing for the main page.
constexpr uint8_t OpenMainPage = 0;
constexpr uint8_t OpenCategoryDeepLink = 1;
constexpr uint8_t OpenCategoryName = 2;
constexpr uint8_t OpenOfferDeepLink = 3;
constexpr uint8_t OpenOfferId = 4;
constexpr uint8_t OpenSearch = 5;
// The kinds of store use the client reports.
constexpr uint8_t EventOfferViewed = 0;
constexpr uint8_t EventFilterUsed = 1;
constexpr uint8_t EventSortUsed = 2;
constexpr uint8_t EventStoreClosed = 3;
constexpr uint8_t SuccessPurchase = 0;
constexpr uint8_t SuccessTransfer = 1;
constexpr uint8_t ErrorPurchaseFailed = 0;
constexpr uint8_t ErrorTransfer = 3;

// Points are fractions of the picture's side with y growing downwards, so one path serves every
// size once it is scaled.
QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QVector<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath ellipse(qreal x, qreal y, qreal width, qreal height)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, width, height));
    return path;
}

// One of eight outlines, in the unit square.
QPainterPath outline(int index)
{
    switch (index % 8) {
    case 0: // a star
        return polygon({ { 0.50, 0.08 }, { 0.61, 0.38 }, { 0.92, 0.38 }, { 0.67, 0.57 }, { 0.76, 0.88 }, { 0.50, 0.69 },
            { 0.24, 0.88 }, { 0.33, 0.57 }, { 0.08, 0.38 }, { 0.39, 0.38 } });
    case 1: // a diamond
        return polygon({ { 0.50, 0.08 }, { 0.90, 0.50 }, { 0.50, 0.92 }, { 0.10, 0.50 } });
    case 2: // a drop
        // The triangle's base at 0.54 lies inside the circle, which spans 0.38 to 0.90, so uniting
        // them leaves one outline without an inner edge.
        return ellipse(0.24, 0.38, 0.52, 0.52).united(polygon({ { 0.50, 0.08 }, { 0.74, 0.54 }, { 0.26, 0.54 } }));
    case 3: // a crescent
        // The ellipse cut away is shifted up and to the right, which leaves the lower left part of
        // the disc.
        return ellipse(0.12, 0.12, 0.76, 0.76).subtracted(ellipse(0.36, 0.04, 0.64, 0.64));
    case 4: // a cross
        return polygon({ { 0.38, 0.10 }, { 0.62, 0.10 }, { 0.62, 0.38 }, { 0.90, 0.38 }, { 0.90, 0.62 }, { 0.62, 0.62 },
            { 0.62, 0.90 }, { 0.38, 0.90 }, { 0.38, 0.62 }, { 0.10, 0.62 }, { 0.10, 0.38 }, { 0.38, 0.38 } });
    case 5: // a triangle
        return polygon({ { 0.50, 0.10 }, { 0.90, 0.86 }, { 0.10, 0.86 } });
    case 6: // a ring
        return ellipse(0.12, 0.12, 0.76, 0.76).subtracted(ellipse(0.32, 0.32, 0.36, 0.36));
    default: // a hexagon
        return polygon(
            { { 0.50, 0.08 }, { 0.86, 0.29 }, { 0.86, 0.71 }, { 0.50, 0.92 }, { 0.14, 0.71 }, { 0.14, 0.29 } });
    }
}

// The picture of the store's n-th picture identifier, in the unit square: a shape of its own for each of the first
// sixteen, so that neighbouring categories and offers are told apart by their outline as well as by their colour.
// The second eight are the outlines drawn small.
QPainterPath pictureShape(int index)
{
    const QPainterPath shape = outline(index);
    // Sixteen pictures make one round: index 1 is the large diamond, index 9 the small one (9 / 8
    // is odd), and index 17 is the large diamond again.
    if ((index / 8) % 2 == 0)
        return shape;
    // QTransform applies the call written last first: the shape's centre moves to the origin, is
    // scaled there and moves back. A point at 0.08 ends at 0.248, and the centre stays at 0.5.
    return QTransform().translate(0.5, 0.5).scale(0.6, 0.6).translate(-0.5, -0.5).map(shape);
}

// Which picture of the client's blessing strip shows a blessing, in the client's order; -1 for another value.
int blessingStripIndex(uint16_t blessing)
{
    // The keys are single bits, but the strip is not in bit order: blessing 2 is the ninth tile,
    // index 8, and blessing 64 the second, index 1.
    static const QMap<uint16_t, int> indices { { 1, 0 }, { 2, 8 }, { 4, 3 }, { 8, 5 }, { 16, 2 }, { 32, 4 },
        { 64, 1 }, { 128, 6 }, { 256, 7 } };
    return indices.value(blessing, -1);
}

// The picture of a blessing the strip shows, from the client's strip of square tiles, drawn at `size`.
QImage blessingPicture(uint16_t blessing, int size)
{
    // Loaded once, at the first blessing drawn. The resource has to be registered before the path
    // under :/ can be opened.
    static const QImage strip = [] {
        initialiseBlessingPictures();
        return QImage(QStringLiteral(":/testworld/blessings-icons.png")).convertToFormat(QImage::Format_ARGB32);
    }();
    // The tiles are square, so the strip's height is also a tile's width, and tile n starts at n *
    // side. The blessing must have a tile: pictures checks for an index of at least 0 before it
    // calls.
    const int side = strip.height();
    return strip.copy(blessingStripIndex(blessing) * side, 0, side, side)
        .scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// The store works on its own copy of the description, since buy and transfer take coins from it;
// the caller's description keeps the starting amounts.
TTestWorldStore::TTestWorldStore(const TStoreDescription& description, peers::TPeerBlessingsDialog& blessings,
    std::function<void(const QString&)> log)
    : m_description(description)
    , m_blessings(blessings)
    , m_log(std::move(log))
{
}

QByteArray TTestWorldStore::balance() const
{
    return peers::creditBalance(true, m_description.coins, m_description.transferableCoins, 0, 0);
}

// Returns PNG data by "size/identifier", three sizes for each identifier. The identifier is
// percent-encoded, so a slash in it does not look like the one after the size: "hats/red.png" at
// 32 pixels gets the key "32/hats%2Fred.png".
QMap<QByteArray, QByteArray> TTestWorldStore::pictures() const
{
    // Each identifier is listed once, in the order it first appears, categories before offers. Its
    // place in the list picks its shape, so adding an image to a category can change the shapes of
    // those after it, though not their colours.
    QStringList identifiers;
    for (const peers::TPeerStoreCategory& category : m_description.categories)
        for (const QString& image : category.images)
            if (!identifiers.contains(image))
                identifiers.append(image);
    for (const auto& entry : m_description.offers)
        if (!entry.second.image.isEmpty() && !identifiers.contains(entry.second.image))
            identifiers.append(entry.second.image);
    // A blessing's offer shows the picture the client shows for the blessing.
    QMap<QString, uint16_t> blessingImages;
    // When several blessing offers share an image, the last one inserted decides which blessing it
    // shows.
    for (const auto& entry : m_description.offers)
        if (m_description.offerBlessings.contains(entry.second.id) && !entry.second.image.isEmpty())
            blessingImages.insert(entry.second.image, m_description.offerBlessings.value(entry.second.id));
    const auto encoded = [](const QImage& picture) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
        return png;
    };
    QMap<QByteArray, QByteArray> pictures;
    for (int index = 0; index < identifiers.size(); ++index) {
        const QString& identifier = identifiers.at(index);
        const QByteArray key = QUrl::toPercentEncoding(identifier);
        const auto blessing = blessingImages.constFind(identifier);
        // A blessing without a tile in the strip falls through and gets a drawn shape like any
        // other image.
        if (blessing != blessingImages.constEnd() && blessingStripIndex(blessing.value()) >= 0) {
            for (const int size : { 13, 32, 64 })
                pictures.insert(QByteArray::number(size) + '/' + key, encoded(blessingPicture(blessing.value(), size)));
            continue;
        }
        // A checksum, not qHash: the same colour in every run.
        const QByteArray utf8 = identifier.toUtf8();
        // The remainder keeps the hue within 0 to 359, the range fromHsv takes.
        const int hue = qChecksum(utf8.constData(), static_cast<uint>(utf8.size())) % 360;
        const QPainterPath shape = pictureShape(index);
        for (const int size : { 13, 32, 64 }) {
            QImage picture(size, size, QImage::Format_ARGB32);
            picture.fill(QColor::fromHsv(hue, 120, 60));
            QPainter painter(&picture);
            painter.setRenderHint(QPainter::Antialiasing);
            // The path is scaled before it is drawn, not the painter, so the pen width is in
            // pixels: 2 at size 32 and 4 at size 64.
            painter.setPen(QPen(QColor::fromHsv(hue, 255, 40), size / 16.0));
            painter.setBrush(QColor::fromHsv(hue, 200, 230));
            painter.drawPath(QTransform::fromScale(size, size).map(shape));
            // The painter is still in scope when the picture is encoded, so painting is ended
            // explicitly first.
            painter.end();
            pictures.insert(QByteArray::number(size) + '/' + key, encoded(picture));
        }
    }
    return pictures;
}

// Builds a page from the offers for which `shown` holds; it is given the category the offer is
// listed in and the offer's name.
QByteArray TTestWorldStore::offers(const QString& page,
    const std::function<bool(const QString&, const QString&)>& shown, uint32_t preselectedOfferId) const
{
    // An offer that the coins held cannot pay for is shown disabled, as the server refuses it, with the reason after
    // the world's own ones.
    QStringList reasons = m_description.disabledReasons;
    // Offers name their reasons by index into this list. With three reasons of the world's the new
    // one gets index 3, and the indices 0 to 2 keep their meaning.
    const auto tooExpensive = static_cast<uint16_t>(reasons.size());
    reasons.append(QStringLiteral("You do not have enough coins."));
    QList<peers::TPeerStoreOffer> listed;
    for (const auto& [category, offer] : m_description.offers) {
        if (!shown(category, offer.name))
            continue;
        // The list holds a copy, so the reason added below lasts for this page only. The next page
        // weighs the prices against the coins held by then.
        listed.append(offer);
        if (offer.disabledReasons.isEmpty() && static_cast<int64_t>(offer.price) > m_description.coins)
            listed.back().disabledReasons.append(tooExpensive);
    }
    return peers::storeOffers(page, reasons, listed, preselectedOfferId);
}

QByteArray TTestWorldStore::categoryOffers(const QString& category, uint32_t preselectedOfferId) const
{
    // A category with subcategories shows their offers: its own page would be empty.
    const auto inCategory = [this, &category](const QString& listedIn, const QString&) {
        // Looks one level down: offers of a direct subcategory are included, those of a
        // subcategory's own subcategory are not.
        return listedIn == category
            || std::any_of(m_description.categories.begin(), m_description.categories.end(),
                [&](const peers::TPeerStoreCategory& known) {
                    return known.name == listedIn && known.parent == category;
                });
    };
    return offers(category, inCategory, preselectedOfferId);
}

QByteArray TTestWorldStore::buy(uint32_t offerId)
{
    const auto found = std::find_if(m_description.offers.begin(), m_description.offers.end(),
        [offerId](const auto& entry) { return entry.second.id == offerId; });
    // Only the world's own reasons are stored with an offer, so the price needs its own check
    // below.
    if (found == m_description.offers.end() || !found->second.disabledReasons.isEmpty())
        return peers::storeError(ErrorPurchaseFailed, "This offer cannot be bought.");
    const peers::TPeerStoreOffer& offer = found->second;
    if (static_cast<int64_t>(offer.price) > m_description.coins)
        return peers::storeError(ErrorPurchaseFailed, "You do not have enough coins.");
    // The price is at most the coins held here, so the balance cannot fall below zero. With 100
    // coins, 60 of them transferable, a price of 30 leaves 70 and 60; another 30 leaves 40 and 40.
    m_description.coins -= static_cast<int32_t>(offer.price);
    // Spent coins come from the part that cannot be given away first.
    m_description.transferableCoins = std::min(m_description.transferableCoins, m_description.coins);
    // Newest first. The entry's number is the count so far plus one, and spending is recorded as a
    // negative amount.
    m_history.prepend({ static_cast<uint32_t>(m_history.size() + 1),
        static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()), -static_cast<int32_t>(offer.price), offer.name });
    // Built after the coins are taken, so the balance sent is the new one.
    const QByteArray bought
        = balance() + peers::storeSuccess(SuccessPurchase, QString("You have bought %1.").arg(offer.name));
    const auto blessing = m_description.offerBlessings.find(offer.id);
    if (blessing == m_description.offerBlessings.end())
        return bought;
    // A charge held, of those the store sold.
    for (peers::TPeerBlessingCount& count : m_blessings.blessings)
        if (count.blessing == blessing.value() && count.charges < 255) {
            // The loop passes over a count of 255, the most a byte holds, so this cannot wrap to
            // 0.
            ++count.charges;
            // The store's share grows only while it is below the total: 2 charges with 1 from the
            // store become 3 with 2.
            if (count.chargesFromStore < count.charges)
                ++count.chargesFromStore;
        }
    return bought + peers::heldBlessings(m_blessings);
}

QByteArray TTestWorldStore::transfer(const QString& recipient, uint32_t amount)
{
    // Compared in 64 bits, so a huge unsigned amount does not turn negative and pass as small.
    if (recipient.isEmpty() || amount == 0 || static_cast<int64_t>(amount) > m_description.transferableCoins)
        return peers::storeError(ErrorTransfer, "These coins cannot be transferred.");
    // A gift lowers both figures by the full amount, unlike a purchase, which uses up the other
    // coins first.
    m_description.coins -= static_cast<int32_t>(amount);
    m_description.transferableCoins -= static_cast<int32_t>(amount);
    m_history.prepend(
        { static_cast<uint32_t>(m_history.size() + 1), static_cast<uint32_t>(QDateTime::currentSecsSinceEpoch()),
            -static_cast<int32_t>(amount), QString("Gift to %1").arg(recipient) });
    return balance() + peers::storeSuccess(SuccessTransfer, QString("%1 received your coins.").arg(recipient));
}

// True means the opcode belongs to the store, not that there is an answer: a request cut short and
// a store event both return true and leave `answer` as it was.
bool TTestWorldStore::handle(uint8_t opcode, peers::TPeerFieldReader& reader, QByteArray& answer)
{
    const auto u8 = [&reader] { return static_cast<uint8_t>(reader.unsignedValue(1)); };
    const auto u32 = [&reader] { return reader.unsignedValue(4); };
    switch (opcode) {
    case ClientRequestCategories:
        m_log("store categories");
        answer = peers::storeCategories(m_description.categories);
        return true;
    case ClientRequestOffers: {
        const uint8_t openType = u8();
        QString text;
        uint8_t deepLink = 0;
        uint32_t offerId = 0;
        if (openType == OpenCategoryName) {
            text = reader.string();
            // The second string is not used, but it must be read so that the reader stands at the
            // bytes after it.
            reader.string();
        } else if (openType == OpenSearch) {
            text = reader.string();
        } else if (openType == OpenCategoryDeepLink || openType == OpenOfferDeepLink) {
            deepLink = u8();
        } else if (openType == OpenOfferId) {
            offerId = u32();
        }
        // Sort order and source.
        u8();
        u8();
        // Checked once after all the reads, so a request cut short is neither logged nor answered.
        if (!reader.ok())
            return true;
        // Both lookups run for every kind of opening, with 0 where the request carried no value.
        // Their results count only together with the matching openType below.
        const auto linked = m_description.offerDeepLinks.find(deepLink);
        const auto named = std::find_if(m_description.offers.begin(), m_description.offers.end(),
            [offerId](const auto& entry) { return entry.second.id == offerId; });
        if (openType == OpenCategoryName) {
            m_log(QString("store offers of %1").arg(text));
            answer = categoryOffers(text);
        } else if (openType == OpenSearch) {
            m_log(QString("store search %1").arg(text));
            // The search covers all categories and ignores case; an empty text matches every name.
            answer = offers("Search",
                [&text](const QString&, const QString& name) { return name.contains(text, Qt::CaseInsensitive); });
        } else if (openType == OpenOfferDeepLink && linked != m_description.offerDeepLinks.end()) {
            // The offer's own category, with the offer chosen.
            const auto offer = std::find_if(m_description.offers.begin(), m_description.offers.end(),
                [&linked](const auto& entry) { return entry.second.id == linked.value(); });
            m_log(QString("store offer link %1").arg(deepLink));
            answer = categoryOffers(offer->first, offer->second.id);
        } else if (openType == OpenOfferId && named != m_description.offers.end()) {
            // An offer picked on the home page: its category, with the offer chosen.
            m_log(QString("store offer %1").arg(offerId));
            answer = categoryOffers(named->first, offerId);
        } else {
            // Every other opening shows the home page.
            m_log(openType == OpenMainPage ? QString("store home")
                                           : QString("store opened by link %1 (%2)").arg(openType).arg(deepLink));
            // A category deep link comes here too, as does an offer link or offer id that the
            // world does not know.
            answer = offers("Home", [](const QString&, const QString&) { return true; });
        }
        return true;
    }
    case ClientOfferDescription: {
        const uint32_t offerId = u32();
        if (!reader.ok())
            return true;
        m_log(QString("store description of %1").arg(offerId));
        // An offer without a description is answered with an empty default one rather than with an
        // error.
        answer = peers::offerDescription(offerId, m_description.offerDescriptions.value(offerId));
        return true;
    }
    case ClientStoreEvent: {
        // Only the member of the event's kind follows it.
        const uint8_t kind = u8();
        QString line;
        if (kind == EventOfferViewed)
            line = QString("store event: offer %1 viewed").arg(u32());
        else if (kind == EventFilterUsed)
            line = QString("store event: filter %1 used").arg(reader.string());
        else if (kind == EventSortUsed)
            line = QString("store event: sort order %1 used").arg(u8());
        else if (kind == EventStoreClosed)
            line = QString("store event: store closed after %1 s").arg(u32());
        else
            line = QString("store event of kind %1").arg(kind);
        // The line is built before the reader is checked, so an event with missing data is dropped
        // here. Events are logged and get no answer.
        if (reader.ok())
            m_log(line);
        return true;
    }
    case ClientBuy: {
        const uint32_t offerId = u32();
        const uint8_t kind = u8();
        if (!reader.ok())
            return true;
        // The kind is only logged; the purchase depends on the offer id alone.
        m_log(QString("store buy %1 kind %2").arg(offerId).arg(kind));
        answer = buy(offerId);
        return true;
    }
    case ClientTransferCoins: {
        const QString recipient = reader.string();
        const uint32_t amount = u32();
        if (!reader.ok())
            return true;
        m_log(QString("store transfer %1 to %2").arg(amount).arg(recipient));
        answer = transfer(recipient, amount);
        return true;
    }
    case ClientOpenHistory:
        u8();
        if (!reader.ok())
            return true;
        m_log("store history");
        // The whole history goes out as the single page, the same answer a request for a numbered
        // page gets.
        answer = peers::transactionHistory(0, 1, m_history);
        return true;
    case ClientHistoryPage: {
        const uint32_t page = u32();
        u8();
        if (!reader.ok())
            return true;
        // The world's history fits on its one page.
        m_log(QString("store history page %1").arg(page));
        answer = peers::transactionHistory(0, 1, m_history);
        return true;
    }
    default:
        // Nothing has been read from the reader on this path, so the caller can offer the same
        // message to another handler.
        return false;
    }
}

} // namespace quarn::testworld
