/*
 * Keeps the login data and the XTEA key of a connection together. The setters only store what they
 * are given, without checks, and the getters return it. The key is different: generateNewXteaKey
 * creates it and passes it to the one shared helper, so both have to change together.
 */
#include "authentication/TAuthenticationAndEncryptionInfo.h"

#include "shared/TXteaHelper.h"

namespace quarn::authentication {

// Sizes the key buffer and creates the helper, but gives the helper no key; generateNewXteaKey has
// to run before the helper is used.
TAuthenticationAndEncryptionInfo::TAuthenticationAndEncryptionInfo()
    : m_XteaKey(XteaKeyLength)
    , m_pXteaHelper(std::make_shared<::shared::TXteaHelper>(QDataStream::LittleEndian))
{
}

TAuthenticationAndEncryptionInfo::~TAuthenticationAndEncryptionInfo() = default;

void TAuthenticationAndEncryptionInfo::generateNewXteaKey()
{
    // Overwrites the buffer in place, so its size, fixed in the constructor, sets the key length.
    m_RandomPool.GenerateBlock(m_XteaKey.data(), m_XteaKey.size());
    // Without this step the helper would go on with the previous key. Holders of the pointer from
    // getXteaHelper get the new key too, as the object stays the same.
    m_pXteaHelper->setKey(getXteaKey());
}

QByteArray TAuthenticationAndEncryptionInfo::getXteaKey() const
{
    // This is a deep copy, so an array returned earlier keeps the old key after a new one is
    // generated.
    return QByteArray(reinterpret_cast<const char*>(m_XteaKey.data()), static_cast<int>(m_XteaKey.size()));
}

std::shared_ptr<::shared::TXteaHelper> TAuthenticationAndEncryptionInfo::getXteaHelper() const
{
    return m_pXteaHelper;
}

void TAuthenticationAndEncryptionInfo::setCharacterName(QString name)
{
    m_CharacterName = std::move(name);
}

QString TAuthenticationAndEncryptionInfo::getCharacterName() const
{
    return m_CharacterName;
}

void TAuthenticationAndEncryptionInfo::setSessionKey(QString key)
{
    m_SessionKey = std::move(key);
}

QString TAuthenticationAndEncryptionInfo::getSessionKey() const
{
    return m_SessionKey;
}

void TAuthenticationAndEncryptionInfo::setAccountEmail(QString email)
{
    m_AccountEmail = std::move(email);
}

QString TAuthenticationAndEncryptionInfo::getAccountEmail() const
{
    return m_AccountEmail;
}

void TAuthenticationAndEncryptionInfo::setAccountPassword(QString password)
{
    m_AccountPassword = std::move(password);
}

QString TAuthenticationAndEncryptionInfo::getAccountPassword() const
{
    return m_AccountPassword;
}

void TAuthenticationAndEncryptionInfo::setSessionKeyHash(QString hash)
{
    m_SessionKeyHash = std::move(hash);
}

QString TAuthenticationAndEncryptionInfo::getSessionKeyHash() const
{
    return m_SessionKeyHash;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionText(QString text)
{
    m_SecondaryConnectionText = std::move(text);
}

QString TAuthenticationAndEncryptionInfo::getSecondaryConnectionText() const
{
    return m_SecondaryConnectionText;
}

void TAuthenticationAndEncryptionInfo::setContentVersion(uint32_t version)
{
    m_ContentVersion = version;
}

uint32_t TAuthenticationAndEncryptionInfo::getContentVersion() const
{
    return m_ContentVersion;
}

bool TAuthenticationAndEncryptionInfo::isSecondaryConnectionReady() const
{
    return m_SecondaryConnectionReady;
}

void TAuthenticationAndEncryptionInfo::setSecondaryConnectionReady()
{
    // Goes one way: no method here sets it back to false.
    m_SecondaryConnectionReady = true;
}

} // namespace quarn::authentication
