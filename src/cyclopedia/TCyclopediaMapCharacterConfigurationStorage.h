#pragma once
// The cyclopedia map settings of one character: shown layers, markers and panels, the shading
// and the last selected area or passage; kept as the per-character section
// "cyclopediaMapConfiguration". The map tab and the minimap renderer read and change them.

#include "config/ICharacterConfigurationBase.h"
#include "shared/TWorldMapCoordinate.h"

#include <cstdint>
#include <unordered_set>
#include <variant>

namespace quarn::cyclopedia {

class TCyclopediaMapCharacterConfigurationStorage : public config::ICharacterConfigurationBase {
    Q_OBJECT

public:
    // An area (or sub-area) id, or the coordinate of a passage.
    using TLastSelection = std::variant<uint16_t, worldmap::TWorldMapCoordinate>;

    TCyclopediaMapCharacterConfigurationStorage();
    ~TCyclopediaMapCharacterConfigurationStorage() override;

    QString getSectionName() const override;
    QJsonObject saveSection() const override;
    // Keys that are missing or of the wrong type keep their setting; a passage at (0, 0, 0) is
    // ignored.
    void loadSection(const QJsonObject& section) override;

    const std::unordered_set<int>& getSelectedMarkers() const { return m_selectedMarkers; }
    bool getSurfaceView() const { return m_surfaceView; }
    bool getShowNPCMarker() const { return m_showNPCMarker; }
    bool getShowPassageMarker() const { return m_showPassageMarker; }
    bool getShowHouseMarker() const { return m_showHouseMarker; }
    bool getShowNavigation() const { return m_showNavigation; }
    bool getShowAreaAndSubAreaInfo() const { return m_showAreaAndSubAreaInfo; }
    bool getShowDisplay() const { return m_showDisplay; }
    float getShadingValue() const { return m_shadingValue; }
    const TLastSelection& getLastSelection() const { return m_lastSelection; }

    // These announce only a changed value.
    void setSurfaceView(bool value);
    void setShowNPCMarker(bool value);
    void setShowPassageMarker(bool value);
    void setShowHouseMarker(bool value);
    void setShowNavigation(bool value);
    void setShowAreaAndSubAreaInfo(bool value);
    void setShowDisplay(bool value);
    void setShadingValue(float value);
    // Announces every call.
    void addSelectedMarker(int kind);
    // Announces only when the kind was selected.
    void removeSelectedMarker(int kind);
    // The last selection becomes the value; both announce every call, also an unchanged value.
    void setLastSelectedArea(uint16_t areaId);
    void setLastSelectedPassage(const worldmap::TWorldMapCoordinate& passage);

private:
    struct TFlag {
        const char* key;
        bool TCyclopediaMapCharacterConfigurationStorage::*member;
    };
    // The flags in the order the section is written.
    static const TFlag flags[7];

    void setFlag(bool& flag, bool value);

    std::unordered_set<int> m_selectedMarkers;
    bool m_surfaceView = true;
    bool m_showNPCMarker = false;
    bool m_showPassageMarker = false;
    bool m_showHouseMarker = false;
    bool m_showNavigation = true;
    bool m_showAreaAndSubAreaInfo = true;
    bool m_showDisplay = true;
    float m_shadingValue = 0.0f;
    TLastSelection m_lastSelection { uint16_t(0) };
};

} // namespace quarn::cyclopedia
