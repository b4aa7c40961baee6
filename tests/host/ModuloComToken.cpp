// A stand-in module for the host test: a library loaded with dlopen that fetches a
// token through the module's own HTTP client (platform/net), as the purchase list does
// for a "Web" invitation, and is then unloaded.
#include "HttpGet.h"

extern "C" __attribute__((visibility("default"))) int BuscaToken(const char *url)
{
    try {
        return int(net::getComAutenticacaoBasica({QUrl(QString::fromUtf8(url)), QStringLiteral("orben"),
                                                   QStringLiteral("senha"), 10000})
                       .size());
    } catch (const std::exception &) {
        return -1;
    }
}
