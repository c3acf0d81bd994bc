/*
 * Builds a helper proxy over a model and hands it to the QML engine.
 */
#include "qmlcomponents/TAbstractItemModelHelper.h"

#include "qmlcomponents/THelperProxyModel.h"

#include <QQmlEngine>

namespace quarn::qmlcomponents {

TAbstractItemModelHelper::TAbstractItemModelHelper(QObject* parent)
    : QObject(parent)
{
}

QObject* TAbstractItemModelHelper::wrapInHelperProxyModel(QAbstractItemModel* pAbstractItemModel)
{
    auto* proxy = new THelperProxyModel(pAbstractItemModel);
    // The model is passed a second time because the source is set separately; setSourceModel takes
    // no ownership of it.
    proxy->setSourceModel(pAbstractItemModel);
    QQmlEngine::setObjectOwnership(proxy, QQmlEngine::JavaScriptOwnership);
    return proxy;
}

} // namespace quarn::qmlcomponents
