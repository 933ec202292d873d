//! This project's runtime, on the example's PKIX types, which the derives wrote.

use quarn::asn1::{ObjectIdentifier, OctetStringRef, PrintableStringRef, SetOf};
use quarn::{Decode, Encode};

use crate::pkix::crl::CertificateList;
use crate::pkix::x509::Certificate;
use crate::{Side, Workload};

pub struct Project<'a> {
    input: &'a crate::Input,
    certificates: Vec<Certificate<'a>>,
    crl: CertificateList<'a>,
}

impl<'a> Project<'a> {
    pub fn new(input: &'a crate::Input) -> Self {
        Self {
            input,
            certificates: input
                .certificates
                .iter()
                .map(|der| Certificate::from_der(der).expect("quarn decodes the certificate"))
                .collect(),
            crl: CertificateList::from_der(&input.crl).expect("quarn decodes the CRL"),
        }
    }

    pub fn decodes_certificate(der: &[u8]) -> bool {
        Certificate::from_der(der).is_ok()
    }

    /// The OCTET STRINGs of the certificates' extensions, each as a whole DER value.
    pub fn extension_values(der: &[u8]) -> Vec<Vec<u8>> {
        let certificate = Certificate::from_der(der).expect("quarn decodes the certificate");
        let extensions = certificate.tbs_certificate.extensions.unwrap_or_default();
        extensions
            .iter()
            .map(|extension| extension.extn_value.to_der().unwrap())
            .collect()
    }
}

/// Identifiers as certificates hold them: attribute types, extensions, algorithms and curves.
const CERTIFICATE_OIDS: [ObjectIdentifier; 16] = [
    ObjectIdentifier::new("2.5.4.3"),
    ObjectIdentifier::new("2.5.4.6"),
    ObjectIdentifier::new("2.5.4.10"),
    ObjectIdentifier::new("2.5.4.11"),
    ObjectIdentifier::new("2.5.29.14"),
    ObjectIdentifier::new("2.5.29.15"),
    ObjectIdentifier::new("2.5.29.19"),
    ObjectIdentifier::new("2.5.29.35"),
    ObjectIdentifier::new("1.2.840.113549.1.1.1"),
    ObjectIdentifier::new("1.2.840.113549.1.1.11"),
    ObjectIdentifier::new("1.2.840.113549.1.9.1"),
    ObjectIdentifier::new("1.2.840.10045.2.1"),
    ObjectIdentifier::new("1.2.840.10045.4.3.2"),
    ObjectIdentifier::new("1.3.132.0.34"),
    ObjectIdentifier::new("1.3.6.1.5.5.7.1.1"),
    ObjectIdentifier::new("1.3.6.1.5.5.7.3.1"),
];

/// Names as certificates hold them: countries, places, organisations.
const NAMES: [&str; 8] = [
    "US",
    "DE",
    "Berlin",
    "London",
    "Example Ltd",
    "Root CA",
    "Issuing CA 2",
    "IT",
];

/// A SEQUENCE OF `values` in turn, of about `bytes` bytes.
fn sequence_of<T: Encode + Clone>(values: &[T], bytes: usize) -> Vec<u8> {
    let average = values
        .iter()
        .map(|value| value.to_der().unwrap().len())
        .sum::<usize>()
        / values.len();
    let sequence: Vec<T> = values
        .iter()
        .cycle()
        .take(bytes / average)
        .cloned()
        .collect();
    sequence.to_der().unwrap()
}

impl Project<'_> {
    pub fn oid_sequence(bytes: usize) -> Vec<u8> {
        sequence_of(&CERTIFICATE_OIDS, bytes)
    }

    /// Counters, ports and versions: one to three content octets.
    pub fn integer_sequence(bytes: usize) -> Vec<u8> {
        let integers: Vec<u64> = (0..1000u64).map(|i| i * 7919 % 100_000).collect();
        sequence_of(&integers, bytes)
    }

    pub fn boolean_sequence(bytes: usize) -> Vec<u8> {
        sequence_of(&[true, false, false], bytes)
    }

    pub fn string_sequence(bytes: usize) -> Vec<u8> {
        let names = NAMES.map(|name| PrintableStringRef::new(name).unwrap());
        sequence_of(&names, bytes)
    }
}

/// Decodes the SEQUENCE OF `der`: how many elements it holds.
fn decode_sequence_of<'a, T: Decode<'a>>(der: &'a [u8]) -> usize {
    Vec::<T>::from_der(der).unwrap().len()
}

impl Side for Project<'_> {
    fn run(&self, workload: Workload) -> Option<usize> {
        let input = self.input;
        Some(match workload {
            Workload::CertificateDecode => input
                .certificates
                .iter()
                .map(|der| {
                    Certificate::from_der(der)
                        .unwrap()
                        .tbs_certificate
                        .issuer
                        .len()
                })
                .sum(),
            Workload::CertificateEncode => self
                .certificates
                .iter()
                .map(|c| c.to_der().unwrap().len())
                .sum(),
            Workload::SetOfSortEncode => SetOf::try_from(input.set_elements.clone())
                .unwrap()
                .to_der()
                .unwrap()
                .len(),
            Workload::OctetStringDecode => input
                .octet_strings
                .iter()
                .map(|der| OctetStringRef::from_der(der).unwrap().as_bytes().len())
                .sum(),
            Workload::CrlDecode => {
                let crl = CertificateList::from_der(&input.crl).unwrap();
                crl.tbs_cert_list
                    .revoked_certificates
                    .map_or(0, |list| list.len())
            }
            Workload::CrlEncode => self.crl.to_der().unwrap().len(),
            Workload::OidSequenceDecode => {
                decode_sequence_of::<ObjectIdentifier>(&input.oid_sequence)
            }
            Workload::IntegerSequenceDecode => decode_sequence_of::<u64>(&input.integer_sequence),
            Workload::BooleanSequenceDecode => decode_sequence_of::<bool>(&input.boolean_sequence),
            Workload::StringSequenceDecode => {
                decode_sequence_of::<PrintableStringRef>(&input.string_sequence)
            }
        })
    }
}
