//! Decodes an X.509 certificate with types made by the derives alone, prints what a person checks
//! in it, and encodes it again to show that the bytes come back unchanged.
//!
//! ```text
//! cargo run --example certificate                 # the embedded sample certificate
//! cargo run --example certificate -- cert.pem     # a certificate file, PEM or DER
//! ```

mod pem;
#[path = "../pkix/mod.rs"]
mod pkix;

use std::fmt::Write as _;
use std::io::Write as _;
use std::process::ExitCode;

use quarn::asn1::{BitStringRef, ObjectIdentifier, OctetStringRef};
use quarn::{Decode, Encode};

use pkix::extensions::{
    AuthorityInfoAccess, AuthorityKeyIdentifier, BasicConstraints, CertificatePolicies,
    CrlDistributionPoints, DistributionPointName, ExtendedKeyUsage, SubjectAltName,
};
use pkix::oid;
use pkix::pkcs::RsaPublicKey;
use pkix::text;
use pkix::x509::{Certificate, Extension, SubjectPublicKeyInfo};

/// One line of the report; writing to a `String` cannot fail.
macro_rules! report {
    ($out:expr, $($arg:tt)*) => {
        writeln!($out, $($arg)*).expect("writing to a String")
    };
}

/// A server certificate from the test corpus: P-256 key, issued by an RSA root, with a
/// subjectAltName that holds every kind of name openssl writes.
const SAMPLE: &[u8] = include_bytes!("../../tests/data/corpus/cert-server-ec-p256.der");

fn main() -> ExitCode {
    let mut args = std::env::args_os().skip(1);
    let path = args.next();
    let outcome = match args.next() {
        Some(_) => Err("usage: certificate [FILE], FILE a certificate in DER or PEM".to_owned()),
        None => run(path),
    };
    match outcome {
        Ok(()) => ExitCode::SUCCESS,
        Err(message) => {
            eprintln!("error: {message}");
            ExitCode::FAILURE
        }
    }
}

fn run(path: Option<std::ffi::OsString>) -> Result<(), String> {
    let (source, der) = match path {
        None => (
            "embedded sample (cert-server-ec-p256.der)".to_owned(),
            SAMPLE.to_vec(),
        ),
        Some(path) => {
            let shown = path.to_string_lossy().into_owned();
            let input = std::fs::read(&path).map_err(|err| format!("{shown}: {err}"))?;
            (
                shown.clone(),
                pem::der_of(&input).map_err(|err| format!("{shown}: {err}"))?,
            )
        }
    };
    let certificate = Certificate::from_der(&der)
        .map_err(|err| format!("{source}: not a DER certificate: {err}"))?;
    let mut report = String::new();
    report!(report, "Certificate: {source}, {} bytes", der.len());
    describe_certificate(&certificate, &mut report);
    let again = certificate
        .to_der()
        .map_err(|err| format!("{source}: re-encoding failed: {err}"))?;
    if again != der {
        return Err(format!("{source}: re-encoding differs from the input"));
    }
    report!(
        report,
        "Re-encoded: identical to the input, {} bytes",
        again.len()
    );
    match std::io::stdout().write_all(report.as_bytes()) {
        Err(err) if err.kind() != std::io::ErrorKind::BrokenPipe => Err(format!("stdout: {err}")),
        _ => Ok(()),
    }
}

fn describe_certificate(certificate: &Certificate<'_>, out: &mut String) {
    let tbs = &certificate.tbs_certificate;
    report!(out, "  Version:     {}", tbs.version as u8 + 1);
    report!(
        out,
        "  Serial:      {}",
        text::hex(tbs.serial_number.as_bytes(), ":")
    );
    report!(
        out,
        "  Signature:   {}",
        oid::describe(&certificate.signature_algorithm.algorithm)
    );
    report!(out, "  Issuer:      {}", text::name(&tbs.issuer));
    report!(out, "  Subject:     {}", text::name(&tbs.subject));
    report!(
        out,
        "  Not before:  {}",
        text::time(&tbs.validity.not_before)
    );
    report!(
        out,
        "  Not after:   {}",
        text::time(&tbs.validity.not_after)
    );
    report!(
        out,
        "  Public key:  {}",
        public_key(&tbs.subject_public_key_info)
    );
    if let Some(id) = &tbs.issuer_unique_id {
        report!(
            out,
            "  Issuer unique ID:  {}",
            text::hex(id.raw_bytes(), ":")
        );
    }
    if let Some(id) = &tbs.subject_unique_id {
        report!(
            out,
            "  Subject unique ID: {}",
            text::hex(id.raw_bytes(), ":")
        );
    }
    let extensions = tbs.extensions.as_deref().unwrap_or_default();
    if !extensions.is_empty() {
        report!(out, "  Extensions:");
    }
    for extension in extensions {
        let critical = if extension.critical { ", critical" } else { "" };
        report!(out, "    {}{critical}", oid::describe(&extension.extn_id));
        match extension_lines(extension) {
            Ok(lines) => lines.iter().for_each(|line| report!(out, "      {line}")),
            Err(err) => report!(out, "      (undecodable: {err})"),
        }
    }
}

fn public_key(info: &SubjectPublicKeyInfo<'_>) -> String {
    let algorithm = &info.algorithm;
    let key = info.subject_public_key.raw_bytes();
    let detail = match algorithm.algorithm {
        oid::RSA_ENCRYPTION => match RsaPublicKey::from_der(key) {
            Ok(rsa) => format!("{}-bit modulus", significant_bits(rsa.modulus.as_bytes())),
            Err(err) => format!("undecodable RSA key: {err}"),
        },
        oid::EC_PUBLIC_KEY => {
            let curve = algorithm
                .parameters
                .and_then(|parameters| parameters.decode_as::<ObjectIdentifier>().ok())
                .map(|curve| oid::describe(&curve))
                .unwrap_or_else(|| "unnamed curve".to_owned());
            format!("curve {curve}, {}-byte point", key.len())
        }
        _ => format!("{}-byte key", key.len()),
    };
    format!("{}, {detail}", oid::describe(&algorithm.algorithm))
}

fn significant_bits(unsigned: &[u8]) -> usize {
    match unsigned.first() {
        Some(first) => unsigned.len() * 8 - first.leading_zeros() as usize,
        None => 0,
    }
}

/// What an extension says, line by line; extensions that are not known here show their size.
fn extension_lines(extension: &Extension<'_>) -> quarn::Result<Vec<String>> {
    let der = extension.extn_value.as_bytes();
    let lines = match extension.extn_id {
        oid::SUBJECT_ALT_NAME => SubjectAltName::from_der(der)?
            .iter()
            .map(text::general_name)
            .collect(),
        oid::BASIC_CONSTRAINTS => {
            let constraints = BasicConstraints::from_der(der)?;
            let path = constraints
                .path_len_constraint
                .map(|len| format!(", path length {len}"))
                .unwrap_or_default();
            vec![format!("CA: {}{path}", constraints.ca)]
        }
        oid::KEY_USAGE => vec![key_usage(&BitStringRef::from_der(der)?)],
        oid::EXT_KEY_USAGE => ExtendedKeyUsage::from_der(der)?
            .iter()
            .map(oid::describe)
            .collect(),
        oid::SUBJECT_KEY_IDENTIFIER => {
            vec![text::hex(OctetStringRef::from_der(der)?.as_bytes(), ":")]
        }
        oid::AUTHORITY_KEY_IDENTIFIER => {
            authority_key_identifier(&AuthorityKeyIdentifier::from_der(der)?)
        }
        oid::CRL_DISTRIBUTION_POINTS => CrlDistributionPoints::from_der(der)?
            .iter()
            .filter_map(|point| point.distribution_point.as_ref())
            .flat_map(|name| match name {
                DistributionPointName::FullName(names) => {
                    names.iter().map(text::general_name).collect::<Vec<_>>()
                }
                DistributionPointName::NameRelativeToCrlIssuer(_) => {
                    vec!["relative to the CRL issuer".to_owned()]
                }
            })
            .collect(),
        oid::AUTHORITY_INFO_ACCESS => AuthorityInfoAccess::from_der(der)?
            .iter()
            .map(|access| {
                format!(
                    "{} - {}",
                    oid::describe(&access.access_method),
                    text::general_name(&access.access_location)
                )
            })
            .collect(),
        oid::CERTIFICATE_POLICIES => CertificatePolicies::from_der(der)?
            .iter()
            .map(|policy| format!("policy {}", policy.policy_identifier))
            .collect(),
        _ => vec![format!("{} bytes", der.len())],
    };
    Ok(lines)
}

fn key_usage(bits: &BitStringRef<'_>) -> String {
    const NAMES: [&str; 9] = [
        "digitalSignature",
        "nonRepudiation",
        "keyEncipherment",
        "dataEncipherment",
        "keyAgreement",
        "keyCertSign",
        "cRLSign",
        "encipherOnly",
        "decipherOnly",
    ];
    let bytes = bits.raw_bytes();
    let set = (0..bits.bit_len()).filter(|&bit| bytes[bit / 8] & (0x80 >> (bit % 8)) != 0);
    set.map(|bit| NAMES.get(bit).copied().unwrap_or("unknown"))
        .collect::<Vec<_>>()
        .join(", ")
}

fn authority_key_identifier(identifier: &AuthorityKeyIdentifier<'_>) -> Vec<String> {
    let mut lines = Vec::new();
    if let Some(key) = &identifier.key_identifier {
        lines.push(format!("key {}", text::hex(key.as_bytes(), ":")));
    }
    for name in identifier.authority_cert_issuer.iter().flatten() {
        lines.push(format!("issuer {}", text::general_name(name)));
    }
    if let Some(serial) = &identifier.authority_cert_serial_number {
        lines.push(format!("serial {}", text::hex(serial.as_bytes(), ":")));
    }
    lines
}
