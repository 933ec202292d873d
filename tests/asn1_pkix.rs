//! The types that quarn-asn1 writes from RFC 5280's modules (`tests/asn1/modules/`): the committed
//! output is what the tool writes today, it builds without warnings, and it decodes and re-encodes
//! the openssl corpus byte for byte, as the hand-written types do.
#![deny(warnings)]

mod common;
// A library's public items; in a test binary only what the tests use is reached. Clippy's pedantic
// lints hold for the output (`cargo clippy --test asn1_pkix`).
#[allow(dead_code)]
#[deny(clippy::pedantic)]
#[path = "asn1/pkix/mod.rs"]
mod generated;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use std::path::{Path, PathBuf};
use std::process::Command;

use quarn::{Decode, Encode};

use common::{files, round_trip};
use generated::pkix1_explicit88::{Certificate, CertificateList, Version};
use generated::pkix1_implicit88::{
    self as implicit, BasicConstraints, CertificatePolicies, ExtKeyUsageSyntax, KeyUsage,
    PrivateKeyUsagePeriod, SubjectKeyIdentifier,
};

/// The types the committed output is limited to: those of the corpus whose modules translate.
/// `GeneralName` and what uses it wait for `ORAddress`, which needs SET and tagged CHOICE types.
const ROOTS: [&str; 9] = [
    "Certificate",
    "CertificateList",
    "BasicConstraints",
    "KeyUsage",
    "ExtKeyUsageSyntax",
    "CertificatePolicies",
    "SubjectKeyIdentifier",
    "PrivateKeyUsagePeriod",
    "DirectoryString",
];

fn repository(path: &str) -> PathBuf {
    Path::new(env!("CARGO_MANIFEST_DIR")).join(path)
}

/// `QD_UPDATE_GOLDEN=1` writes the tool's output over the committed files instead of comparing.
#[test]
fn committed_output_is_what_the_tool_writes() {
    let out = repository("target/asn1-pkix-output");
    let _ = std::fs::remove_dir_all(&out);
    let mut command = Command::new(env!("CARGO_BIN_EXE_quarn-asn1"));
    command
        .arg(repository("tests/asn1/modules/PKIX1Explicit88.asn1"))
        .arg(repository("tests/asn1/modules/PKIX1Implicit88.asn1"))
        .arg("-o")
        .arg(&out);
    for root in ROOTS {
        command.args(["--type", root]);
    }
    let status = command.status().expect("run quarn-asn1");
    assert!(status.success(), "quarn-asn1 failed");
    let committed = repository("tests/asn1/pkix");
    for name in ["mod.rs", "pkix1_explicit88.rs", "pkix1_implicit88.rs"] {
        let written = std::fs::read_to_string(out.join(name)).expect("written module");
        if std::env::var_os("QD_UPDATE_GOLDEN").is_some() {
            std::fs::write(committed.join(name), &written).expect("update the committed module");
            continue;
        }
        let expected = std::fs::read_to_string(committed.join(name)).expect("committed module");
        assert!(
            written == expected,
            "{name} differs from what quarn-asn1 writes (QD_UPDATE_GOLDEN=1 updates it)"
        );
    }
}

#[test]
fn generated_types_round_trip_certificates_as_the_hand_written_ones() {
    for (name, der) in files("cert-") {
        let generated: Certificate = round_trip(&name, &der);
        let hand_written: pkix::x509::Certificate = round_trip(&name, &der);
        let tbs = &generated.tbs_certificate;
        assert_eq!(
            tbs.serial_number.as_bytes(),
            hand_written.tbs_certificate.serial_number.as_bytes(),
            "{name}"
        );
        assert_eq!(
            tbs.version as u8, hand_written.tbs_certificate.version as u8,
            "{name}"
        );
        assert_eq!(
            tbs.extensions.is_some(),
            tbs.version == Version::V3,
            "{name}"
        );
        for extension in tbs.extensions.iter().flatten() {
            extension_round_trips(
                &name,
                &extension.extn_id.to_string(),
                extension.extn_value.as_bytes(),
            );
        }
    }
}

/// The payloads of the extensions whose types translate, by the OIDs the tool wrote as consts.
fn extension_round_trips(name: &str, id: &str, der: &[u8]) {
    let name = format!("{name}: {id}");
    match id {
        implicit::ID_CE_BASIC_CONSTRAINTS => {
            let _: BasicConstraints = round_trip(&name, der);
        }
        implicit::ID_CE_KEY_USAGE => {
            let _: KeyUsage = round_trip(&name, der);
        }
        implicit::ID_CE_EXT_KEY_USAGE => {
            let _: ExtKeyUsageSyntax = round_trip(&name, der);
        }
        implicit::ID_CE_CERTIFICATE_POLICIES => {
            let _: CertificatePolicies = round_trip(&name, der);
        }
        implicit::ID_CE_SUBJECT_KEY_IDENTIFIER => {
            {
                let _: SubjectKeyIdentifier = round_trip(&name, der);
            };
        }
        implicit::ID_CE_PRIVATE_KEY_USAGE_PERIOD => {
            {
                let _: PrivateKeyUsagePeriod = round_trip(&name, der);
            };
        }
        _ => {}
    }
}

#[test]
fn generated_types_round_trip_crls() {
    for (name, der) in files("crl-") {
        let list: CertificateList = round_trip(&name, &der);
        let hand_written = pkix::crl::CertificateList::from_der(&der).unwrap();
        assert_eq!(
            list.tbs_cert_list
                .revoked_certificates
                .as_ref()
                .map_or(0, Vec::len),
            hand_written
                .tbs_cert_list
                .revoked_certificates
                .as_ref()
                .map_or(0, Vec::len),
            "{name}"
        );
        assert_eq!(list.to_der().unwrap(), der, "{name}");
    }
}
