/*
 * Copies a product's name and builds the picture object it owns; converting that to QObject* and
 * deleting it need the full type included here.
 */
#include "store/TQmlStoreProduct.h"

#include "store/TQmlStoreVisualisation.h"

namespace quarn::store {

TQmlStoreProduct::TQmlStoreProduct(const TStoreProduct& product)
    : m_name(product.name)
    , m_pVisualisation(std::make_unique<TQmlStoreVisualisation>(product.visualisation))
{
}

TQmlStoreProduct::~TQmlStoreProduct() = default;

QObject* TQmlStoreProduct::visualisation() const
{
    return m_pVisualisation.get();
}

} // namespace quarn::store
