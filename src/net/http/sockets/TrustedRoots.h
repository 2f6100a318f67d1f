#pragma once

#include <memory>
#include <vector>

#include "engine/runtime/Bytes.h"
#include "foundation/UsingEngine.h"

struct x509_st;

namespace zemlin {

using Certificate = std::shared_ptr<x509_st>;
using Certificates = std::vector<Certificate>;

/// Root certificates that the socket transport trusts besides the system's: the text resources under "trusted_roots".
class TrustedRoots {
public:
    /// For the main thread, before the first secure exchange. Only the first call counts.
    static void Init();
    static void Init(Certificates roots);

    /// A resource that can't be imported is logged and left out.
    static Certificates LoadTrusted();
    /// Those of a PEM file, or the one of a DER file. Throws `FormatError` if there is none.
    static Certificates Import(ByteView file);

    /// Whether a server's certificate leads to one of the roots, if need be through others that the server sent.
    /// Revocation is not checked. Usable from any thread.
    static bool VerifyTrust(const Certificate& certificate, const Certificates& intermediates = {});
};

}  // namespace zemlin
