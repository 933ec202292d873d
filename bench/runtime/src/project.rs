//! This project's runtime, on the example's PKIX types, which the derives wrote.

use quarn::asn1::{ObjectIdentifier, OctetStringRef, SetOf};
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

impl Project<'_> {
    /// A SEQUENCE OF those identifiers in turn, of about `bytes` bytes.
    pub fn oid_sequence(bytes: usize) -> Vec<u8> {
        let average = CERTIFICATE_OIDS
            .iter()
            .map(|oid| oid.to_der().unwrap().len())
            .sum::<usize>()
            / CERTIFICATE_OIDS.len();
        let oids: Vec<ObjectIdentifier> = CERTIFICATE_OIDS
            .iter()
            .cycle()
            .take(bytes / average)
            .cloned()
            .collect();
        oids.to_der().unwrap()
    }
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
            Workload::OidSequenceDecode => Vec::<ObjectIdentifier>::from_der(&input.oid_sequence)
                .unwrap()
                .len(),
        })
    }
}
