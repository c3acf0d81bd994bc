/*
 * Turns server messages about effects into entries of the effect storage and into sound triggers.
 * Each record may bring a visual effect, a sound or both; visuals are stored as the loop runs,
 * while sounds are collected and handed over together after it. Removal finds its effect by type
 * and pixel position rather than by an identifier.
 */
#include "worldmap/TEffectProtocolMessageHandler.h"

#include "appearances/TDelayedEffectInstance.h"
#include "worldmap/ProtocolCoordinates.h"

namespace quarn::effects {

namespace protocol = quarn::protobuf::protocol;

TEffectProtocolMessageHandler::TEffectProtocolMessageHandler(std::shared_ptr<TEffectStorage> effectStorage,
    std::shared_ptr<worldmap::TWorldMapStorage> worldMapStorage,
    std::shared_ptr<appearances::TAppearanceInstanceFactory> appearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> clockService)
    : m_effectStorage(std::move(effectStorage))
    , m_worldMapStorage(std::move(worldMapStorage))
    , m_appearanceInstanceFactory(std::move(appearanceInstanceFactory))
    , m_clockService(std::move(clockService))
{
}

void TEffectProtocolMessageHandler::handleGraphicalEffectsMessage(
    protocol::GameserverMessageGraphicalEffects GraphicalEffectsMessage)
{
    // Read once, so that the effects, their delays and the sounds of one message all count from
    // the same moment.
    const int64_t now = m_clockService->milliseconds();
    std::vector<TSoundTrigger> immediate;
    std::vector<TSoundTrigger> delayed;
    for (const auto& record : GraphicalEffectsMessage.effects()) {
        const auto typeId = static_cast<uint16_t>(record.type_id());
        // The field effect takes precedence: a record that carries both a field effect and a
        // missile yields only the field effect.
        if (record.HasExtension(protocol::graphical_effect_appearance_instance)) {
            const auto& graphical = record.GetExtension(protocol::graphical_effect_appearance_instance);
            // A field off the map throws out of the handler. Effects from earlier records are
            // already stored by then, but sounds collected so far are not passed on.
            const auto field = worldmap::coordinateOf(graphical.coordinate());
            std::shared_ptr<appearances::TEffectInstance> effect = m_appearanceInstanceFactory->createFieldEffectInstance(
                typeId, field, m_worldMapStorage->getElevation(field), { now });
            // Wrapped only for a nonzero delay; the wrapper gets the same start time as the effect
            // inside it.
            if (graphical.delay() != 0)
                effect = std::make_shared<appearances::TDelayedEffectInstance>(effect, now, graphical.delay());
            m_effectStorage->addEffect(effect);
        } else if (record.HasExtension(protocol::missile_effect_appearance_instance)) {
            const auto& missile = record.GetExtension(protocol::missile_effect_appearance_instance);
            const auto from = worldmap::coordinateOf(missile.origin());
            const auto to = worldmap::coordinateOf(missile.target());
            // Each end gets the elevation of its own field, so a missile can start and land at
            // different heights.
            m_effectStorage->addEffect(m_appearanceInstanceFactory->createMissileEffectInstance(typeId, from,
                m_worldMapStorage->getElevation(from), to, m_worldMapStorage->getElevation(to), { now }));
        }
        // Not part of the chain above, so a sound is picked up beside a visual effect as well as
        // on its own.
        if (record.HasExtension(protocol::sound_effect_appearance_instance)) {
            const auto& sound = record.GetExtension(protocol::sound_effect_appearance_instance);
            // A trigger whose soundKind is 0 goes to the immediate list, any other to the delayed
            // one.
            const TSoundTrigger trigger { worldmap::coordinateOf(sound.coordinate()),
                static_cast<uint16_t>(sound.sound_id()), static_cast<uint8_t>(sound.missile_effect_kind()),
                static_cast<uint8_t>(sound.source()), 0, false };
            (trigger.soundKind == 0 ? immediate : delayed).push_back(trigger);
        }
    }
    // Sounds on impact are passed on also when the message has no sound to play at once.
    if (m_soundTriggerReceiver && (!immediate.empty() || !delayed.empty()))
        m_soundTriggerReceiver(immediate, delayed, now);
}

void TEffectProtocolMessageHandler::handleRemoveGraphicalEffectMessage(
    protocol::GameserverMessageRemoveGraphicalEffect GraphicalEffectMessage)
{
    const auto& record = GraphicalEffectMessage.effect();
    // If the record lacks this extension, protobuf returns a default instance instead of failing,
    // and the field reads as 0, 0, 0.
    const auto field
        = worldmap::coordinateOf(record.GetExtension(protocol::graphical_effect_appearance_instance).coordinate());
    constexpr int32_t pixels = worldmap::TWorldMapSubfieldCoordinate::pixelsPerField;
    const int32_t elevation = m_worldMapStorage->getElevation(field);
    // The storage is asked in pixels, not fields. Elevation shifts the position up and left by the
    // same amount: field x 100 with elevation 8 becomes 100 * pixelsPerField - 8, and y is treated
    // alike, while the floor stays as it is.
    m_effectStorage->removeEffect(static_cast<uint16_t>(record.type_id()),
        worldmap::TWorldMapSubfieldCoordinate(field.x * pixels - elevation, field.y * pixels - elevation, field.z));
}

} // namespace quarn::effects
