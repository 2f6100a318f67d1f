/*
 * Runs an HTTP or HTTPS server on a thread of its own for as long as the object lives. The
 * constructor makes the certificate if one is asked for, binds a port, and returns once the server
 * is running; the destructor stops it and joins the thread.
 */
#include "support/web/LoopbackServer.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace engine {
namespace {

constexpr long HOUR = 3600;

std::unique_ptr<httplib::Server> MakeSecureServer(const std::string& address, const std::string& certificateFile) {
    const std::unique_ptr<EVP_PKEY, void (*)(EVP_PKEY*)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    const std::unique_ptr<X509, void (*)(X509*)> owned(X509_new(), &X509_free);
    X509* certificate = owned.get();
    X509_set_version(certificate, X509_VERSION_3);
    // Valid from an hour before now to an hour after, so a certificate is of use only to the test
    // run that made it.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -HOUR);
    X509_gmtime_adj(X509_getm_notAfter(certificate), HOUR);
    X509_set_pubkey(certificate, key.get());

    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    // Issuer and subject are the same and the key signs its own certificate, so a client has to be
    // given the file to trust it.
    X509_set_issuer_name(certificate, name);
    X509_EXTENSION* host = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, ("IP:" + address).c_str());
    X509_add_ext(certificate, host, -1);
    // The certificate took a copy of the extension, so this one is still ours to free.
    X509_EXTENSION_free(host);
    // The signature covers the fields set above, so it has to come after them.
    X509_sign(certificate, key.get(), EVP_sha256());

    const std::unique_ptr<BIO, int (*)(BIO*)> file(BIO_new_file(certificateFile.c_str(), "w"), &BIO_free);
    PEM_write_bio_X509(file.get(), certificate);
    return std::make_unique<httplib::SSLServer>(certificate, key.get());
}

}  // namespace

LoopbackServer::LoopbackServer(const httplib::Server::Handler& handler, const std::string& certifiedAddress) {
    const bool isSecure = !certifiedAddress.empty();
    _server = isSecure ? MakeSecureServer(certifiedAddress, CertificateFile()) : std::make_unique<httplib::Server>();
    _server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Delete(".*", handler);

    const int port = _server->bind_to_any_port("127.0.0.1");
    _url = std::string(isSecure ? "https" : "http") + "://127.0.0.1:" + std::to_string(port);
    _thread = std::thread([server = _server.get()] { server->listen_after_bind(); });
    // Until the loop runs, a stop from the destructor could go unheeded and leave its join
    // waiting.
    while (!_server->is_running()) {
        std::this_thread::yield();
    }
}

LoopbackServer::~LoopbackServer() {
    _server->stop();
    _thread.join();
}

}  // namespace engine
