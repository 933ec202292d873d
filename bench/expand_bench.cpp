// How long one derive call takes in the core, from the compiler's tokens to the output tokens, for
// items of the size real structures have.
#include <benchmark/benchmark.h>

#include <string>

#include "bridge/wire.h"
#include "lib.h"
#include "syntax/lexer.h"

namespace {

constexpr const char* kTbsCertificate = R"(
/// The signed part of a certificate.
#[derive(Sequence)]
pub struct TbsCertificate<'a> {
    #[asn1(context_specific = "0", default = "Version::v1")]
    pub version: Version,
    pub serial_number: UintRef<'a>,
    pub signature: AlgorithmIdentifier<'a>,
    pub issuer: Name<'a>,
    pub validity: Validity,
    pub subject: Name<'a>,
    pub subject_public_key_info: SubjectPublicKeyInfo<'a>,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
    pub issuer_unique_id: Option<BitStringRef<'a>>,
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT", optional = "true")]
    pub subject_unique_id: Option<BitStringRef<'a>>,
    #[asn1(context_specific = "3", optional = "true")]
    pub extensions: Option<Vec<Extension<'a>>>,
}
)";

constexpr const char* kGeneralName = R"(
#[derive(Choice)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> {
    #[asn1(context_specific = "1", type = "IA5String")] Rfc822Name(&'a str),
    #[asn1(context_specific = "2", type = "IA5String")] DnsName(&'a str),
    #[asn1(context_specific = "4", tag_mode = "EXPLICIT", constructed = "true")] DirectoryName(Name<'a>),
    #[asn1(context_specific = "6", type = "IA5String")] Uri(&'a str),
    #[asn1(context_specific = "7", type = "OCTET STRING")] IpAddress(&'a [u8]),
    #[asn1(context_specific = "8")] RegisteredId(ObjectIdentifier),
}
)";

// The item as the compiler's side sends it, so that each run pays for reading the byte form too.
std::string wire_of(const char* source) {
  qd::FixedSpan spans(1);
  std::string wire;
  qd::encode_wire(qd::lex(source, spans).value(), wire);
  return wire;
}

void expand(benchmark::State& state, qd::Derive derive, const char* source) {
  const std::string wire = wire_of(source);
  for (auto _ : state) {
    auto tokens = qd::decode_wire(reinterpret_cast<const std::uint8_t*>(wire.data()), wire.size());
    std::string out;
    qd::encode_wire(qd::derive(derive, tokens.value()), out);
    benchmark::DoNotOptimize(out);
  }
}

BENCHMARK_CAPTURE(expand, sequence_tbs_certificate, qd::Derive::Sequence, kTbsCertificate);
BENCHMARK_CAPTURE(expand, choice_general_name, qd::Derive::Choice, kGeneralName);
BENCHMARK_CAPTURE(expand, value_ord_tbs_certificate, qd::Derive::ValueOrd, kTbsCertificate);

}  // namespace

BENCHMARK_MAIN();
