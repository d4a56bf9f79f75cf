#pragma once

namespace tarvin {

/// A self-signed certificate for 127.0.0.1 and its key. For tests only; made with openssl, valid
/// until 2126.
inline constexpr const char* loopbackCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBjjCCATSgAwIBAgIUNKq4GhWzyLvoLL/d78yg4XAQuSowCgYIKoZIzj0EAwIw
EzERMA8GA1UEAwwITG9vcGJhY2swIBcNMjYxMTIxMTUyNzIzWhgPMjEyNjEwMjgx
NTI3MjNaMBMxETAPBgNVBAMMCExvb3BiYWNrMFkwEwYHKoZIzj0CAQYIKoZIzj0D
AQcDQgAExVIUPLY5T1Ke0GnrAk2bO369xUcW1U3xfj9EvQgpbFoyFrEWcEt64/qn
S26jFl/wW1kQIZUZ+r9c5lK4DVj4VqNkMGIwHQYDVR0OBBYEFAIfNXxMm5rZezVD
yWZo6e4X8FrLMB8GA1UdIwQYMBaAFAIfNXxMm5rZezVDyWZo6e4X8FrLMA8GA1Ud
EwEB/wQFMAMBAf8wDwYDVR0RBAgwBocEfwAAATAKBggqhkjOPQQDAgNIADBFAiEA
8AZbFnr4FnjAGoK+TCnIoL67bTIgYMjECFwYoQqWsxgCIAKTWcvwyFeNl5B14VxI
z5VARIRkccljJWGvRXO/QR9I
-----END CERTIFICATE-----
)";

inline constexpr const char* loopbackKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgXXTusRfMdiQuc8Jk
kqDv1sySlv52odTuiy8mbCqaa6ahRANCAATFUhQ8tjlPUp7QaesCTZs7fr3FRxbV
TfF+P0S9CClsWjIWsRZwS3rj+qdLbqMWX/BbWRAhlRn6v1zmUrgNWPhW
-----END PRIVATE KEY-----
)";

}  // namespace tarvin
