//! BER as deployed tools write it by default, and DEFAULT values written out by real files
//! (`data/make_ber.sh` says which tool made which file): each is refused by `from_der`, decodes
//! with `from_ber`, and re-encodes to DER that `from_der` reads back and that openssl, on the
//! producing tools' side, still accepts.

#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/cms/mod.rs"]
mod generated;
// The hand-written types are linted where they are public, in `tests/hygiene`.
#[allow(clippy::enum_variant_names)]
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use std::path::PathBuf;
use std::process::Command;

use quarn::asn1::{Any, ObjectIdentifier, OctetString, OctetStringRef};
use quarn::{Decode, Encode, ErrorKind, Length};
use quarn_derive::Sequence;

use pkix::cms::{ContentInfo, SignedData};
use pkix::extensions::BasicConstraints;
use pkix::pkcs::CertificationRequest;
use pkix::x509::{Certificate, Extension};

fn data(name: &str) -> PathBuf {
    PathBuf::from(env!("CARGO_MANIFEST_DIR"))
        .join("tests/data/ber")
        .join(name)
}

fn read(name: &str) -> Vec<u8> {
    std::fs::read(data(name)).unwrap_or_else(|err| panic!("{name}: {err}"))
}

/// Runs openssl with `args` on `der`, written to a file of its own, and gives its output; a
/// failure is the test's.
fn openssl(name: &str, der: &[u8], args: &[&str]) -> String {
    let path = std::env::temp_dir().join(format!("quarn-ber-{}-{name}", std::process::id()));
    std::fs::write(&path, der).unwrap();
    let output = Command::new("openssl")
        .args(args)
        .arg("-in")
        .arg(&path)
        .output()
        .expect("openssl runs");
    std::fs::remove_file(&path).unwrap();
    assert!(
        output.status.success(),
        "openssl {args:?} refuses the DER of {name}: {}",
        String::from_utf8_lossy(&output.stderr)
    );
    String::from_utf8(output.stdout).unwrap()
}

/// Decodes the signed data in `ber` by BER and gives it back in DER, with the SignedData that
/// both hold. The ContentInfo keeps its content as an `Any`, so the SignedData inside is decoded
/// from that and the DER one put in its place.
fn cms_to_der(name: &str, ber: &[u8]) -> (Vec<u8>, usize) {
    let info = ContentInfo::from_ber(ber).unwrap_or_else(|err| panic!("{name}: {err}"));
    let content = info.content.to_der().unwrap();
    assert!(SignedData::from_der(&content).is_err(), "{name}: is DER");
    let signed = SignedData::from_ber(&content).unwrap_or_else(|err| panic!("{name}: {err}"));
    let signed_der = signed.to_der().unwrap();
    let der = ContentInfo {
        content_type: info.content_type,
        content: Any::from_der(&signed_der).unwrap(),
    }
    .to_der()
    .unwrap();
    let back = ContentInfo::from_der(&der).unwrap();
    assert_eq!(
        SignedData::from_der(&back.content.to_der().unwrap()).unwrap(),
        signed,
        "{name}"
    );
    let certificates = signed.certificates.as_ref().map_or(0, |set| set.len());
    (der, certificates)
}

#[test]
fn signed_data_from_openssl_and_bouncy_castle_re_encodes_to_der_that_verifies() {
    for (name, signer, content) in [
        ("cms-stream.der", "signer.pem", "signed as a stream\n"),
        (
            "bc-signed.der",
            "bc-signer.pem",
            "signed by Bouncy Castle\n",
        ),
    ] {
        let ber = read(name);
        assert!(ContentInfo::from_der(&ber).is_err(), "{name}: is DER");
        let (der, _) = cms_to_der(name, &ber);
        let signer = data(signer);
        let ca_file = signer.to_str().unwrap();
        let verify = [
            "cms", "-verify", "-inform", "DER", "-purpose", "any", "-CAfile", ca_file,
        ];
        let verified = openssl(name, &der, &verify);
        assert_eq!(verified, content, "{name}");
    }
}

/// `openssl crl2pkcs7` writes the certificates in the order given; DER sorts them.
#[test]
fn certificates_in_the_order_given_are_sorted_into_der() {
    let ber = read("certs-only.der");
    let info = ContentInfo::from_der(&ber).unwrap();
    let err = SignedData::from_der(&info.content.to_der().unwrap()).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::SetOrdering);
    let (der, certificates) = cms_to_der("certs-only.der", &ber);
    assert_eq!(certificates, 3);
    let printed = openssl(
        "certs-only.der",
        &der,
        &["pkcs7", "-inform", "DER", "-print_certs", "-noout"],
    );
    assert_eq!(printed.matches("subject=").count(), 3, "{printed}");
}

/// `PFX ::= SEQUENCE { version INTEGER {v3(3)}, authSafe ContentInfo, macData MacData OPTIONAL }`,
/// with the `data` content that a password-integrity PFX holds. The MAC is over the content
/// octets, which are kept as they are; they may be BER themselves.
#[derive(Sequence, Debug, PartialEq)]
struct Pfx<'a> {
    version: u8,
    auth_safe: DataContentInfo,
    mac_data: Option<MacData<'a>>,
}

/// `ContentInfo` of type `data`: `[0] EXPLICIT OCTET STRING`, in segments from a streaming
/// writer.
#[derive(Sequence, Debug, PartialEq)]
struct DataContentInfo {
    content_type: ObjectIdentifier,
    #[asn1(context_specific = "0")]
    content: OctetString,
}

/// `MacData ::= SEQUENCE { mac DigestInfo, macSalt OCTET STRING, iterations INTEGER DEFAULT 1 }`
#[derive(Sequence, Debug, PartialEq)]
struct MacData<'a> {
    mac: Any<'a>,
    mac_salt: OctetStringRef<'a>,
    #[asn1(default = "one")]
    iterations: u32,
}

fn one() -> u32 {
    1
}

#[test]
fn pkcs12_from_nss_and_bouncy_castle_re_encodes_to_der_whose_mac_verifies() {
    for (name, password) in [("nss.p12", "nss"), ("bc-keystore.p12", "bouncy")] {
        let ber = read(name);
        assert!(Pfx::from_der(&ber).is_err(), "{name}: is DER");
        let pfx = Pfx::from_ber(&ber).unwrap_or_else(|err| panic!("{name}: {err}"));
        // The authenticated safe inside is BER of its own: two ContentInfos.
        let safe = Vec::<Any>::from_ber(pfx.auth_safe.content.as_bytes()).unwrap();
        assert_eq!(safe.len(), 2, "{name}");
        let der = pfx.to_der().unwrap();
        assert_eq!(Pfx::from_der(&der).unwrap(), pfx, "{name}");
        let pass = format!("pass:{password}");
        openssl(
            name,
            &der,
            // Bouncy Castle encrypts the certificates with RC2, which openssl keeps in its legacy
            // provider.
            &[
                "pkcs12", "-legacy", "-info", "-noout", "-nokeys", "-passin", &pass,
            ],
        );
    }
}

/// The three files of python3-cryptography-vectors that write DEFAULT values out: refused by
/// `from_der` at the value, read by `from_ber`, written without them.
#[test]
fn default_values_written_out_are_refused_by_der_and_read_by_ber() {
    let default_at = |result: quarn::Result<()>| {
        let err = result.unwrap_err();
        assert_eq!(err.kind(), ErrorKind::DefaultEncoded, "{err}");
        err.position().map(Length::value)
    };

    // `critical FALSE` in two extensions, `cA FALSE` in the basic constraints.
    let der = read("cryptography-ed25519-rfc8410.der");
    assert_eq!(default_at(Certificate::from_der(&der).map(drop)), Some(187));
    let certificate = Certificate::from_ber(&der).unwrap();
    let extensions = certificate.tbs_certificate.extensions.as_ref().unwrap();
    let basic_constraints = extensions
        .iter()
        .find(|extension| extension.extn_id.to_string() == "2.5.29.19")
        .unwrap();
    let value = basic_constraints.extn_value.as_bytes();
    assert_eq!(
        default_at(BasicConstraints::from_der(value).map(drop)),
        Some(2)
    );
    assert!(!BasicConstraints::from_ber(value).unwrap().ca);
    let re_encoded = certificate.to_der().unwrap();
    assert_eq!(der.len() - re_encoded.len(), 2 * 3);
    Certificate::from_der(&re_encoded).unwrap();

    // `critical FALSE` in the extensions that a request asks for.
    let der = read("cryptography-freeipa-bad-critical.der");
    let request = CertificationRequest::from_der(&der).unwrap();
    let requested = request
        .certification_request_info
        .attributes
        .iter()
        .find(|attribute| attribute.attr_type.to_string() == "1.2.840.113549.1.9.14")
        .unwrap();
    let extensions = requested.attr_values.as_slice()[0].to_der().unwrap();
    assert_eq!(
        default_at(Vec::<Extension>::from_der(&extensions).map(drop)),
        Some(11)
    );
    let extensions = Vec::<Extension>::from_ber(&extensions).unwrap();
    assert!(extensions.iter().any(|extension| !extension.critical));

    // `iterations 1` in the MAC data of a PKCS#12 file.
    let der = read("cryptography-no-password.p12");
    assert_eq!(default_at(Pfx::from_der(&der).map(drop)), Some(945));
    let pfx = Pfx::from_ber(&der).unwrap();
    assert_eq!(pfx.mac_data.as_ref().unwrap().iterations, 1);
    let re_encoded = pfx.to_der().unwrap();
    assert_eq!(der.len() - re_encoded.len(), 3);
    assert_eq!(Pfx::from_der(&re_encoded).unwrap(), pfx);
}

/// The PKCS#12 files of python3-cryptography-vectors, Bouncy Castle and NSS through the types that
/// quarn-asn1 writes, read by `from_ber` and written as the DER that the hand-written type writes:
/// one with a DEFAULT written out, one with indefinite lengths around the authenticated safe, and
/// NSS's, which sends the authenticated safe in segments inside a ContentInfo whose content the
/// module leaves open (`ANY DEFINED BY`). The generated types hold it as an `OwnedAny`, which joins
/// the segments, where the hand-written type names the content an OCTET STRING.
#[test]
fn generated_pkcs12_types_read_ber_into_the_hand_written_types_der() {
    use generated::pkcs_12::Pfx as Generated;
    for name in ["cryptography-no-password.p12", "bc-keystore.p12", "nss.p12"] {
        let ber = read(name);
        let generated = Generated::from_ber(&ber).unwrap_or_else(|err| panic!("{name}: {err}"));
        let der = generated.to_der().unwrap();
        assert!(
            der == Pfx::from_ber(&ber).unwrap().to_der().unwrap(),
            "{name}: the DER differs"
        );
        assert_eq!(Generated::from_der(&der).unwrap(), generated, "{name}");
    }
}
