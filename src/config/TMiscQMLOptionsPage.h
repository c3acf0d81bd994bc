#pragma once
// Options page: confirmations and login behaviour.
// Each property mirrors one option and is written back only when the dialog is applied.

#include "config/TOptionPageQMLWrapperBase.h"

namespace quarn::config {

class TMiscQMLOptionsPage : public TOptionPageQMLWrapperBase {
    Q_OBJECT
    Q_PROPERTY(bool askBeforeBuyingStoreProducts MEMBER m_askBeforeBuyingStoreProducts NOTIFY changed)
    Q_PROPERTY(bool askBeforeStowContainerContent MEMBER m_askBeforeStowContainerContent NOTIFY changed)
    Q_PROPERTY(bool stayLoggedInByDefault MEMBER m_stayLoggedInByDefault NOTIFY changed)
    Q_PROPERTY(bool optimizeConnectionStability MEMBER m_optimizeConnectionStability NOTIFY changed)
    Q_PROPERTY(bool quickLogin MEMBER m_quickLogin NOTIFY changed)
public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& Options) override;
    void saveToClientOptions(TClientOptions& Options) const override;

signals:
    void changed();

private:
    bool m_askBeforeBuyingStoreProducts = false;
    bool m_askBeforeStowContainerContent = false;
    bool m_stayLoggedInByDefault = false;
    bool m_optimizeConnectionStability = false;
    bool m_quickLogin = false;

    static const std::array<TOptionBinding<TMiscQMLOptionsPage>, 5> bindings;
};

} // namespace quarn::config
