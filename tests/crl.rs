//! CRLs made by openssl: revoked entries with and without reason codes, and the bare v1 form.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{IntRef, ObjectIdentifier};
use quarn::{Decode, Encode};

use common::{file, files, hex, round_trip};
use pkix::crl::{CertificateList, CrlReason};
use pkix::extensions::AuthorityKeyIdentifier;
use pkix::oid;
use pkix::text;
use pkix::x509::{Certificate, Version};

#[test]
fn every_crl_round_trips() {
    for (name, der) in files("crl-") {
        let crl: CertificateList = round_trip(&name, &der);
        let tbs = &crl.tbs_cert_list;
        assert_eq!(tbs.signature, crl.signature_algorithm, "{name}");
        assert_eq!(
            text::name(&tbs.issuer),
            "C=DE, O=Quarn Test, OU=Conformance, CN=Quarn Test Root CA"
        );
        assert_eq!(
            tbs.version.is_some(),
            tbs.crl_extensions.is_some(),
            "{name}"
        );
    }
}

#[test]
fn revoked_entries_carry_their_reasons() {
    let der = file("crl-root-rsa2048.der");
    let crl = CertificateList::from_der(&der).unwrap();
    let tbs = &crl.tbs_cert_list;
    assert_eq!(tbs.version, Some(Version::V2));
    assert_eq!(
        text::time(&tbs.this_update),
        "2025-01-01 00:00:00 UTC (UTCTime)"
    );
    assert_eq!(
        tbs.next_update.as_ref().map(text::time).as_deref(),
        Some("2055-01-01 00:00:00 UTC (GeneralizedTime)")
    );

    let expected = [
        ("2001", "2024-01-02 03:04:05", None),
        (
            "2002",
            "2024-02-03 04:05:06",
            Some(CrlReason::KeyCompromise),
        ),
        ("2003", "2024-03-04 05:06:07", Some(CrlReason::CaCompromise)),
        (
            "2004",
            "2024-04-05 06:07:08",
            Some(CrlReason::AffiliationChanged),
        ),
        ("2005", "2024-05-06 07:08:09", Some(CrlReason::Superseded)),
        (
            "2006",
            "2024-06-07 08:09:10",
            Some(CrlReason::CessationOfOperation),
        ),
        (
            "2007",
            "2024-07-08 09:10:11",
            Some(CrlReason::CertificateHold),
        ),
        (
            "2008",
            "2024-08-09 10:11:12",
            Some(CrlReason::RemoveFromCrl),
        ),
        ("2009", "2024-09-10 11:12:13", Some(CrlReason::Unspecified)),
    ];
    let revoked = tbs.revoked_certificates.as_deref().unwrap();
    assert_eq!(revoked.len(), expected.len());
    for (entry, (serial, date, reason)) in revoked.iter().zip(expected) {
        assert_eq!(hex(entry.user_certificate.as_bytes()), serial);
        assert_eq!(
            text::time(&entry.revocation_date),
            format!("{date} UTC (UTCTime)")
        );
        let extensions = entry.crl_entry_extensions.as_deref().unwrap_or_default();
        let reasons: Vec<CrlReason> = extensions
            .iter()
            .filter(|extension| extension.extn_id == oid::CRL_REASON)
            .map(|extension| round_trip(serial, extension.extn_value.as_bytes()))
            .collect();
        assert_eq!(reasons.first().copied(), reason, "serial {serial}");
        assert_eq!(extensions.len(), reasons.len(), "serial {serial}");
    }
}

#[test]
fn crl_extensions_name_the_issuing_key() {
    let der = file("crl-root-rsa2048.der");
    let crl = CertificateList::from_der(&der).unwrap();
    let extensions = crl.tbs_cert_list.crl_extensions.as_deref().unwrap();
    let ids: Vec<&ObjectIdentifier> = extensions.iter().map(|e| &e.extn_id).collect();
    assert_eq!(ids, [&oid::AUTHORITY_KEY_IDENTIFIER, &oid::CRL_NUMBER]);
    assert!(extensions.iter().all(|extension| !extension.critical));

    let number: IntRef = round_trip("cRLNumber", extensions[1].extn_value.as_bytes());
    assert_eq!(number.as_bytes(), [42]);

    let root_der = file("cert-root-rsa2048.der");
    let root = Certificate::from_der(&root_der).unwrap();
    let root_key = root
        .tbs_certificate
        .extensions
        .iter()
        .flatten()
        .find(|extension| extension.extn_id == oid::SUBJECT_KEY_IDENTIFIER)
        .unwrap();
    let authority: AuthorityKeyIdentifier = round_trip("aki", extensions[0].extn_value.as_bytes());
    assert_eq!(
        authority.key_identifier.unwrap().to_der().unwrap(),
        root_key.extn_value.as_bytes()
    );
    assert_eq!(crl.tbs_cert_list.issuer, root.tbs_certificate.subject);
}

#[test]
fn version_one_list_has_no_optional_parts() {
    let der = file("crl-v1-empty-rsa2048.der");
    let crl = CertificateList::from_der(&der).unwrap();
    let tbs = &crl.tbs_cert_list;
    assert_eq!(tbs.version, None);
    assert!(tbs.revoked_certificates.is_none());
    assert!(tbs.crl_extensions.is_none());
    assert_eq!(
        tbs.next_update.as_ref().map(text::time).as_deref(),
        Some("2025-02-01 00:00:00 UTC (UTCTime)")
    );
    // The list of revoked certificates is left out, not written empty; adding an empty one
    // changes the encoding, and it still decodes.
    let mut with_empty_list = crl.clone();
    with_empty_list.tbs_cert_list.revoked_certificates = Some(Vec::new());
    let grown = with_empty_list.to_der().unwrap();
    assert_eq!(grown.len(), der.len() + 2);
    assert_eq!(CertificateList::from_der(&grown).unwrap(), with_empty_list);
}

#[test]
fn every_reason_code_encodes_as_enumerated() {
    let reasons = [
        (CrlReason::Unspecified, 0),
        (CrlReason::KeyCompromise, 1),
        (CrlReason::CaCompromise, 2),
        (CrlReason::AffiliationChanged, 3),
        (CrlReason::Superseded, 4),
        (CrlReason::CessationOfOperation, 5),
        (CrlReason::CertificateHold, 6),
        (CrlReason::RemoveFromCrl, 8),
        (CrlReason::PrivilegeWithdrawn, 9),
        (CrlReason::AaCompromise, 10),
    ];
    for (reason, value) in reasons {
        let der = [0x0a, 0x01, value];
        assert_eq!(reason.to_der().unwrap(), der);
        assert_eq!(CrlReason::from_der(&der).unwrap(), reason);
    }
    // 7 is not a reason, and 11 not yet one: both are kept as they came.
    for value in [7, 11] {
        let der = [0x0a, 0x01, value];
        let reason = CrlReason::from_der(&der).unwrap();
        assert_eq!(reason, CrlReason::Other(value.into()));
        assert_eq!(reason.to_der().unwrap(), der);
    }
}
