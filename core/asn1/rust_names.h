// ASN.1 names as Rust names: `TBSCertificate` as `TbsCertificate`, `tbsCertificate` as
// `tbs_certificate`, `id-pkix` as `ID_PKIX`; a Rust keyword takes a trailing underscore.
#pragma once

#include <string>
#include <string_view>

namespace qd::asn1 {

std::string camel_case(std::string_view name);
std::string snake_case(std::string_view name);
std::string screaming_case(std::string_view name);

}  // namespace qd::asn1
