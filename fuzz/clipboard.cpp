// Text pasted into the client as a shared object: Base64 with CBOR inside, decoded into a JSON object. The
// first byte picks whether the rest is pasted as it is or Base64-encoded first, so that the CBOR reader is
// reached with any bytes.

#include "FuzzSupport.h"

#include "shared/TClipboardHelper.h"

#include <QByteArray>
#include <QString>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, int(size - 1));
    const QString text = data[0] % 2 == 0 ? QString::fromLatin1(rest) : QString::fromLatin1(rest.toBase64());
    ::shared::TClipboardHelper().convertBase64StringAsJsonObject(text);
    return 0;
}
