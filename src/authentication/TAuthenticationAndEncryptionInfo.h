#pragma once
// What one live session's game login proves and encrypts with: the credentials the login
// sends, and the packet cipher's XTEA key, made fresh for every primary login, with the
// helper that encrypts and decrypts the session's packets under it.

#include <QByteArray>
#include <QString>
#include <crypto++/osrng.h>
#include <crypto++/secblock.h>
#include <cstdint>
#include <memory>

namespace shared {
class TXteaHelper;
}

namespace quarn::authentication {

class TAuthenticationAndEncryptionInfo {
public:
    static constexpr int XteaKeyLength = 16;

    TAuthenticationAndEncryptionInfo();
    virtual ~TAuthenticationAndEncryptionInfo();
    TAuthenticationAndEncryptionInfo(const TAuthenticationAndEncryptionInfo&) = delete;
    TAuthenticationAndEncryptionInfo& operator=(const TAuthenticationAndEncryptionInfo&) = delete;

    // Draws 16 new key bytes and hands them to the XTEA helper.
    virtual void generateNewXteaKey();
    virtual QByteArray getXteaKey() const;
    virtual std::shared_ptr<::shared::TXteaHelper> getXteaHelper() const;
    virtual void setCharacterName(QString name);
    virtual QString getCharacterName() const;
    virtual void setSessionKey(QString key);
    virtual QString getSessionKey() const;
    virtual void setAccountEmail(QString email);
    virtual QString getAccountEmail() const;
    virtual void setAccountPassword(QString password);
    virtual QString getAccountPassword() const;
    // The session key's SHA-1 as 40 upper-case hexadecimal digits; the secondary login sends it.
    virtual void setSessionKeyHash(QString hash);
    virtual QString getSessionKeyHash() const;
    virtual void setSecondaryConnectionText(QString text);
    virtual QString getSecondaryConnectionText() const;
    virtual void setContentVersion(uint32_t version);
    virtual uint32_t getContentVersion() const;
    virtual bool isSecondaryConnectionReady() const;
    // Once set it stays set: every later challenge comes over the secondary connection.
    virtual void setSecondaryConnectionReady();

private:
    // Zeroed before its memory is freed.
    CryptoPP::SecByteBlock m_XteaKey;
    CryptoPP::AutoSeededRandomPool m_RandomPool;
    std::shared_ptr<::shared::TXteaHelper> m_pXteaHelper;
    QString m_CharacterName;
    QString m_SessionKey;
    QString m_AccountEmail;
    QString m_AccountPassword;
    QString m_SessionKeyHash;
    QString m_SecondaryConnectionText;
    uint32_t m_ContentVersion = 0;
    bool m_SecondaryConnectionReady = false;
};

} // namespace quarn::authentication
