// The appearances asset: the types a load accepts must make instances without throwing.

#include "FuzzSupport.h"

#include "appearances/TAppearanceInstanceFactory.h"
#include "appearances/TAppearancesManager.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A new manager for each input, so that types loaded from an earlier one cannot affect this
    // one.
    auto manager = std::make_shared<quarn::appearances::TAppearancesManager>();
    try {
        // This constructor copies the bytes, so nothing kept from the load points into the
        // fuzzer's buffer.
        manager->loadAppearances(QByteArray(reinterpret_cast<const char*>(data), int(size)),
            std::make_shared<quarn::sprites::TSpritesheetsMetadataManager>());
    } catch (const std::exception&) {
        // Refusing the asset is a valid outcome. The instances are made outside the `try`, so an
        // exception there leaves this function and ends the run.
        return 0;
    }
    quarn::appearances::TAppearanceInstanceFactory factory(manager);
    manager->forEachAppearanceType([&factory](const quarn::appearances::TAppearanceType& type) {
        if (type.kind == quarn::appearances::EAppearanceKind::OBJECT)
            factory.createObjectInstance(type.id, {}, {});
        return true;
    });
    return 0;
}
