//! The same certificate and CRL structures for Debian's `asn1` crate, whose `SEQUENCE OF` and
//! `SET OF` are lazy: decoding walks every one of them, so that both sides read every value.

use asn1::{
    Asn1Read, Asn1Write, BigInt, BitString, ObjectIdentifier, PrintableString, SequenceOf, SetOf,
    Tlv,
};

use crate::{Side, Workload};

#[derive(Asn1Read, Asn1Write)]
pub struct Certificate<'a> {
    tbs_certificate: TbsCertificate<'a>,
    signature_algorithm: AlgorithmIdentifier<'a>,
    signature: BitString<'a>,
}

#[derive(Asn1Read, Asn1Write)]
struct TbsCertificate<'a> {
    #[explicit(0)]
    #[default(0)]
    version: u8,
    serial_number: BigInt<'a>,
    signature: AlgorithmIdentifier<'a>,
    issuer: Name<'a>,
    validity: Validity,
    subject: Name<'a>,
    subject_public_key_info: SubjectPublicKeyInfo<'a>,
    #[implicit(1)]
    issuer_unique_id: Option<BitString<'a>>,
    #[implicit(2)]
    subject_unique_id: Option<BitString<'a>>,
    #[explicit(3)]
    extensions: Option<SequenceOf<'a, Extension<'a>>>,
}

type Name<'a> = SequenceOf<'a, SetOf<'a, AttributeTypeAndValue<'a>>>;

#[derive(Asn1Read, Asn1Write)]
struct AttributeTypeAndValue<'a> {
    oid: ObjectIdentifier,
    value: Tlv<'a>,
}

#[derive(Asn1Read, Asn1Write)]
struct AlgorithmIdentifier<'a> {
    algorithm: ObjectIdentifier,
    parameters: Option<Tlv<'a>>,
}

#[derive(Asn1Read, Asn1Write)]
struct Validity {
    not_before: Time,
    not_after: Time,
}

#[derive(Asn1Read, Asn1Write)]
enum Time {
    UtcTime(asn1::UtcTime),
    GeneralizedTime(asn1::GeneralizedTime),
}

#[derive(Asn1Read, Asn1Write)]
struct SubjectPublicKeyInfo<'a> {
    algorithm: AlgorithmIdentifier<'a>,
    subject_public_key: BitString<'a>,
}

#[derive(Asn1Read, Asn1Write)]
struct Extension<'a> {
    extn_id: ObjectIdentifier,
    #[default(false)]
    critical: bool,
    extn_value: &'a [u8],
}

#[derive(Asn1Read, Asn1Write)]
pub struct CertificateList<'a> {
    tbs_cert_list: TbsCertList<'a>,
    signature_algorithm: AlgorithmIdentifier<'a>,
    signature: BitString<'a>,
}

#[derive(Asn1Read, Asn1Write)]
struct TbsCertList<'a> {
    version: Option<u8>,
    signature: AlgorithmIdentifier<'a>,
    issuer: Name<'a>,
    this_update: Time,
    next_update: Option<Time>,
    revoked_certificates: Option<SequenceOf<'a, RevokedCertificate<'a>>>,
    #[explicit(0)]
    crl_extensions: Option<SequenceOf<'a, Extension<'a>>>,
}

#[derive(Asn1Read, Asn1Write)]
struct RevokedCertificate<'a> {
    user_certificate: BigInt<'a>,
    revocation_date: Time,
    crl_entry_extensions: Option<SequenceOf<'a, Extension<'a>>>,
}

/// Reads every value of the lazy lists: how many it read.
fn walk_name(name: &Name<'_>) -> usize {
    name.clone().map(|rdn| rdn.count()).sum()
}

fn walk_extensions<'a>(extensions: &Option<SequenceOf<'a, Extension<'a>>>) -> usize {
    extensions.as_ref().map_or(0, |list| list.clone().count())
}

fn walk_certificate(certificate: &Certificate<'_>) -> usize {
    let tbs = &certificate.tbs_certificate;
    walk_name(&tbs.issuer) + walk_name(&tbs.subject) + walk_extensions(&tbs.extensions)
}

fn walk_crl(crl: &CertificateList<'_>) -> usize {
    let tbs = &crl.tbs_cert_list;
    let entries = tbs.revoked_certificates.as_ref().map_or(0, |list| {
        list.clone()
            .map(|entry| 1 + walk_extensions(&entry.crl_entry_extensions))
            .sum()
    });
    walk_name(&tbs.issuer) + entries + walk_extensions(&tbs.crl_extensions)
}

pub struct Peer<'a> {
    input: &'a crate::Input,
    certificates: Vec<Certificate<'a>>,
    crl: CertificateList<'a>,
}

impl<'a> Peer<'a> {
    pub fn new(input: &'a crate::Input) -> Self {
        Self {
            input,
            certificates: input
                .certificates
                .iter()
                .map(|der| asn1::parse_single(der).expect("the peer decodes the certificate"))
                .collect(),
            crl: asn1::parse_single(&input.crl).expect("the peer decodes the CRL"),
        }
    }

    /// Whether the peer decodes `der` as a certificate, walked to the end.
    pub fn decodes_certificate(der: &[u8]) -> bool {
        asn1::parse_single::<Certificate<'_>>(der).is_ok_and(|c| {
            walk_certificate(&c);
            true
        })
    }
}

/// Walks the lazy SEQUENCE OF `der` to its end: how many elements it read.
fn count_sequence_of<'a, T: asn1::Asn1Readable<'a> + 'a>(der: &'a [u8]) -> usize {
    asn1::parse_single::<SequenceOf<'a, T>>(der)
        .unwrap()
        .count()
}

impl Side for Peer<'_> {
    fn run(&self, workload: Workload) -> Option<usize> {
        let input = self.input;
        Some(match workload {
            Workload::CertificateDecode => input
                .certificates
                .iter()
                .map(|der| walk_certificate(&asn1::parse_single(der).unwrap()))
                .sum(),
            Workload::CertificateEncode => self
                .certificates
                .iter()
                .map(|c| asn1::write_single(c).unwrap().len())
                .sum(),
            Workload::SetOfSortEncode => {
                asn1::write_single(&asn1::SetOfWriter::new(&input.set_elements[..]))
                    .unwrap()
                    .len()
            }
            Workload::OctetStringDecode => input
                .octet_strings
                .iter()
                .map(|der| asn1::parse_single::<&[u8]>(der).unwrap().len())
                .sum(),
            Workload::CrlDecode => walk_crl(&asn1::parse_single(&input.crl).unwrap()),
            Workload::CrlEncode => asn1::write_single(&self.crl).unwrap().len(),
            Workload::OidSequenceDecode => {
                count_sequence_of::<ObjectIdentifier>(&input.oid_sequence)
            }
            Workload::IntegerSequenceDecode => count_sequence_of::<u64>(&input.integer_sequence),
            Workload::BooleanSequenceDecode => count_sequence_of::<bool>(&input.boolean_sequence),
            Workload::StringSequenceDecode => {
                count_sequence_of::<PrintableString>(&input.string_sequence)
            }
        })
    }
}
