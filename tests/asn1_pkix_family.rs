//! The types that quarn-asn1 writes from RFC 3279's algorithms, PKCS #1, PKCS #5, RFC 3281's
//! attribute certificates and PKCS #10's requests (`tests/asn1_modules.rs` checks that the
//! committed output is the tool's): the requests, keys, signatures and algorithm parameters of the
//! openssl corpus decode and re-encode byte for byte through them, as through the hand-written
//! types, and a DEFAULT of a SEQUENCE type or of named bits is left out, refused and accepted as
//! DER and BER ask.

mod common;
// No warning, of rustc or of clippy's pedantic lints, points into the output.
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkix/mod.rs"]
mod generated;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/attribute_certificate/mod.rs"]
mod generated_attribute_certificate;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkcs1/mod.rs"]
mod generated_pkcs1;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkcs10/mod.rs"]
mod generated_pkcs10;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkcs5/mod.rs"]
mod generated_pkcs5;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkcs8/mod.rs"]
mod generated_pkcs8;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/pkix_algorithms/mod.rs"]
mod generated_pkix_algorithms;
#[allow(clippy::enum_variant_names)]
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use std::collections::BTreeSet;

use quarn::asn1::{Any, ObjectIdentifier};
use quarn::{Decode, Encode, ErrorKind};

use common::{data_file, files, round_trip};
use generated::pkix1_explicit88::{
    AlgorithmIdentifier, Certificate, Extensions, SubjectPublicKeyInfo,
};
use generated_attribute_certificate::pkix_attribute_certificate::Clearance;
use generated_pkcs1::pkcs_1::{self, RsaPrivateKey, RsaPublicKey, RsassaPssParams, TrailerField};
use generated_pkcs10::pkcs_10::{CertificationRequest, CertificationRequestInfoVersion};
use generated_pkcs5::pkcs5v2_0::{self, Pbes2Params, Pbkdf2Params};
use generated_pkcs8::pkcs_8::{EncryptedPrivateKeyInfo, PrivateKeyInfo};
use generated_pkix_algorithms::pkix1_algorithms88::{
    self as algorithms, EcdsaSigValue, EcpkParameters,
};

/// PKCS #9's `extensionRequest` attribute.
const PKCS_9_AT_EXTENSION_REQUEST: ObjectIdentifier =
    ObjectIdentifier::new("1.2.840.113549.1.9.14");

/// The runtime's samples by openssl (`quarn/tests/data`, made as `quarn/tests/openssl_vectors.rs`
/// says): an EC certificate, and an RSA key in PKCS #1's form.
const RUNTIME_CERTIFICATE: &[u8] = include_bytes!("../quarn/tests/data/cert_ec.der");
const RUNTIME_RSA_KEY: &[u8] = include_bytes!("../quarn/tests/data/key_rsa.der");

/// The PSS and PBES2 files of `tests/data/pkcs_params/`, made by `tests/data/make_pkcs_params.sh`.
fn params_file(name: &str) -> Vec<u8> {
    data_file(&format!("pkcs_params/{name}"))
}

/// An algorithm's parameters as their own encoding.
fn parameters(parameters: Option<&Any>) -> Vec<u8> {
    parameters.expect("parameters").to_der().unwrap()
}

/// A public key and its parameters through the generated algorithm types; what kind it was.
fn check_public_key(
    name: &str,
    key_info: &SubjectPublicKeyInfo,
    seen: &mut BTreeSet<&'static str>,
) {
    let key = key_info.subject_public_key.raw_bytes();
    match key_info.algorithm.algorithm {
        pkcs_1::RSA_ENCRYPTION | pkcs_1::ID_RSASSA_PSS => {
            let generated: RsaPublicKey = round_trip(name, key);
            let hand_written: pkix::pkcs::RsaPublicKey = round_trip(name, key);
            assert_eq!(
                generated.public_exponent.as_bytes(),
                hand_written.public_exponent.as_bytes(),
                "{name}"
            );
            seen.insert("RSA key");
        }
        algorithms::ID_EC_PUBLIC_KEY => {
            let der = parameters(key_info.algorithm.parameters.as_ref());
            let generated: EcpkParameters = round_trip(name, &der);
            let hand_written: pkix::pkcs::EcParameters = round_trip(name, &der);
            let (EcpkParameters::NamedCurve(curve), pkix::pkcs::EcParameters::NamedCurve(same)) =
                (&generated, &hand_written)
            else {
                panic!("{name}: {generated:?}");
            };
            assert_eq!(curve, same, "{name}");
            seen.insert("EC key");
        }
        _ => {}
    }
}

/// A signature and its algorithm's parameters through the generated algorithm types.
fn check_signature(
    name: &str,
    algorithm: &AlgorithmIdentifier,
    signature: &[u8],
    seen: &mut BTreeSet<&'static str>,
) {
    let id = &algorithm.algorithm;
    if id
        .to_string()
        .starts_with(&algorithms::ID_EC_SIG_TYPE.to_string())
    {
        let _: EcdsaSigValue = round_trip(name, signature);
        seen.insert("ECDSA signature");
    }
    if *id == pkcs_1::ID_RSASSA_PSS {
        let der = parameters(algorithm.parameters.as_ref());
        let params: RsassaPssParams = round_trip(name, &der);
        assert_eq!(
            params.hash_algorithm.algorithm.to_string(),
            "2.16.840.1.101.3.4.2.1",
            "{name}"
        );
        seen.insert("PSS signature");
    }
}

fn check_certificate(name: &str, der: &[u8], seen: &mut BTreeSet<&'static str>) {
    let certificate: Certificate = round_trip(name, der);
    let hand_written: pkix::x509::Certificate = round_trip(name, der);
    assert_eq!(
        certificate.signature_algorithm.algorithm, hand_written.signature_algorithm.algorithm,
        "{name}"
    );
    check_public_key(
        name,
        &certificate.tbs_certificate.subject_public_key_info,
        seen,
    );
    let signature = certificate.signature.raw_bytes();
    check_signature(name, &certificate.signature_algorithm, signature, seen);
}

#[test]
fn certificates_keys_and_signatures_round_trip_through_the_algorithm_types() {
    let mut seen = BTreeSet::new();
    for (name, der) in files("cert-") {
        check_certificate(&name, &der, &mut seen);
    }
    check_certificate(
        "cert-pss-sha256.der",
        &params_file("cert-pss-sha256.der"),
        &mut seen,
    );
    check_certificate("runtime's cert_ec.der", RUNTIME_CERTIFICATE, &mut seen);
    for kind in ["RSA key", "EC key", "ECDSA signature", "PSS signature"] {
        assert!(seen.contains(kind), "no certificate has an {kind}");
    }
}

/// A request through PKCS #10's generated types and the hand-written ones, which agree on each
/// part; its key, signature and requested extensions through the certificate and algorithm types.
fn check_request(name: &str, der: &[u8], seen: &mut BTreeSet<&'static str>) {
    let request: CertificationRequest = round_trip(name, der);
    let hand_written: pkix::pkcs::CertificationRequest = round_trip(name, der);
    let info = &request.certification_request_info;
    let same_info = &hand_written.certification_request_info;
    assert_eq!(
        (info.version, same_info.version),
        (CertificationRequestInfoVersion::V1, 0),
        "{name}"
    );
    assert_eq!(
        info.subject.to_der().unwrap(),
        same_info.subject.to_der().unwrap(),
        "{name}"
    );
    assert_eq!(
        info.attributes.iter().map(|a| &a.type_).collect::<Vec<_>>(),
        same_info
            .attributes
            .iter()
            .map(|a| &a.attr_type)
            .collect::<Vec<_>>(),
        "{name}"
    );
    assert_eq!(
        request.signature.raw_bytes(),
        hand_written.signature.raw_bytes(),
        "{name}"
    );
    let key_info_der = info.subject_pk_info.to_der().unwrap();
    let key_info: SubjectPublicKeyInfo = round_trip(name, &key_info_der);
    check_public_key(name, &key_info, seen);
    let algorithm_der = request.signature_algorithm.to_der().unwrap();
    let algorithm: AlgorithmIdentifier = round_trip(name, &algorithm_der);
    assert_eq!(
        algorithm.algorithm, hand_written.signature_algorithm.algorithm,
        "{name}"
    );
    check_signature(name, &algorithm, request.signature.raw_bytes(), seen);
    for attribute in info.attributes.iter() {
        if attribute.type_ != PKCS_9_AT_EXTENSION_REQUEST {
            continue;
        }
        for value in attribute.values.iter() {
            let der = value.to_der().unwrap();
            if let Err(err) = Extensions::from_der(&der) {
                assert_eq!(err.kind(), ErrorKind::DefaultEncoded, "{name}: {err}");
                Extensions::from_ber(&der).unwrap_or_else(|err| panic!("{name}: {err}"));
                seen.insert("written-out default");
            } else {
                let _: Extensions = round_trip(name, &der);
                seen.insert("requested extensions");
            }
        }
    }
}

/// The corpus's requests, and FreeIPA's (from python3-cryptography-vectors), whose requested
/// extensions write out `critical FALSE`: the request is DER all the same, as its attribute
/// values are open types.
#[test]
fn certification_requests_round_trip_through_the_generated_types() {
    let mut seen = BTreeSet::new();
    for (name, der) in files("csr-") {
        check_request(&name, &der, &mut seen);
    }
    let name = "cryptography-freeipa-bad-critical.der";
    check_request(name, &data_file(&format!("ber/{name}")), &mut seen);
    for kind in ["RSA key", "requested extensions", "written-out default"] {
        assert!(seen.contains(kind), "no request has {kind}");
    }
}

#[test]
fn private_keys_round_trip_through_the_algorithm_types() {
    for (name, der) in files("key-") {
        let key: PrivateKeyInfo = round_trip(&name, &der);
        let algorithm = &key.private_key_algorithm;
        match algorithm.algorithm {
            pkcs_1::RSA_ENCRYPTION => {
                let inner = key.private_key.as_bytes();
                let generated: RsaPrivateKey = round_trip(&name, inner);
                let hand_written: pkix::pkcs::RsaPrivateKey = round_trip(&name, inner);
                assert_eq!(
                    generated.prime1.to_der().unwrap(),
                    hand_written.prime1.to_der().unwrap()
                );
            }
            algorithms::ID_EC_PUBLIC_KEY => {
                let _: EcpkParameters =
                    round_trip(&name, &parameters(algorithm.parameters.as_ref()));
            }
            _ => {}
        }
    }
    // The runtime's sample holds the RSA key alone, with no PKCS #8 around it.
    let name = "runtime's key_rsa.der";
    let generated: RsaPrivateKey = round_trip(name, RUNTIME_RSA_KEY);
    let hand_written: pkix::pkcs::RsaPrivateKey = round_trip(name, RUNTIME_RSA_KEY);
    assert_eq!(
        generated.modulus.to_der().unwrap(),
        hand_written.modulus.to_der().unwrap()
    );
    // openssl's own EC key form carries the curve by name or spelled out.
    for name in ["ec-named-curve.der", "ec-specified-curve.der"] {
        let der = data_file(&format!("ec_keys/{name}"));
        let key: pkix::pkcs::EcPrivateKey = round_trip(name, &der);
        let curve = key.parameters.expect("curve").to_der().unwrap();
        let generated: EcpkParameters = round_trip(name, &curve);
        assert_eq!(
            matches!(generated, EcpkParameters::EcParameters(_)),
            name.contains("specified"),
            "{name}"
        );
    }
}

/// openssl writes RSASSA-PSS parameters of SHA-1 throughout as an empty SEQUENCE, and SHA-256's
/// in full.
#[test]
fn pss_parameters_by_openssl_leave_out_what_equals_its_default() {
    let sha1_key = params_file("pss-key-sha1.der");
    let key: PrivateKeyInfo = round_trip("pss-key-sha1.der", &sha1_key);
    let der = parameters(key.private_key_algorithm.parameters.as_ref());
    assert_eq!(der, [0x30, 0x00]);
    let params: RsassaPssParams = round_trip("pss-key-sha1.der", &der);
    assert_eq!(params.hash_algorithm, pkcs_1::sha1());
    assert_eq!(params.mask_gen_algorithm, pkcs_1::mgf1_sha1());
    assert_eq!(
        (params.salt_length.as_bytes(), params.trailer_field),
        (&[20][..], TrailerField::TrailerFieldBc)
    );
    assert_eq!(
        params,
        RsassaPssParams::from_der(
            &pkcs_1::r_sassa_pss_default_identifier()
                .parameters
                .unwrap()
                .to_der()
                .unwrap()
        )
        .unwrap()
    );

    let sha256_key = params_file("pss-key-sha256.der");
    let key: PrivateKeyInfo = round_trip("pss-key-sha256.der", &sha256_key);
    let der = parameters(key.private_key_algorithm.parameters.as_ref());
    let params: RsassaPssParams = round_trip("pss-key-sha256.der", &der);
    assert_ne!(params.hash_algorithm, pkcs_1::sha1());
    assert_eq!(params.salt_length.as_bytes(), [32]);
}

/// One encoding of a value whose type has a DEFAULT, and its DER where that is another: with the
/// default written out.
struct DefaultCase {
    name: &'static str,
    ber: &'static [u8],
    der: Option<&'static [u8]>,
}

/// A written-out DEFAULT is not DER; BER takes it, and the value is written again without it.
/// What only looks like the default (SHA-1 without its NULL, another class list) is no default
/// and stays.
#[test]
fn a_written_out_default_is_refused_by_der_and_read_by_ber() {
    const SHA1_WITH_NULL: &[u8] = &[
        0x30, 0x0d, 0xa0, 0x0b, 0x30, 0x09, 0x06, 0x05, 0x2b, 0x0e, 0x03, 0x02, 0x1a, 0x05, 0x00,
    ];
    const SHA1_WITHOUT_NULL: &[u8] = &[
        0x30, 0x0b, 0xa0, 0x09, 0x30, 0x07, 0x06, 0x05, 0x2b, 0x0e, 0x03, 0x02, 0x1a,
    ];
    let pss = [
        DefaultCase {
            name: "all defaults",
            ber: &[0x30, 0x00],
            der: None,
        },
        DefaultCase {
            name: "SHA-1 with NULL",
            ber: SHA1_WITH_NULL,
            der: Some(&[0x30, 0x00]),
        },
        DefaultCase {
            name: "SHA-1 without NULL",
            ber: SHA1_WITHOUT_NULL,
            der: None,
        },
        DefaultCase {
            name: "salt length 20",
            ber: &[0x30, 0x05, 0xa2, 0x03, 0x02, 0x01, 0x14],
            der: Some(&[0x30, 0x00]),
        },
    ];
    for case in &pss {
        check_default::<RsassaPssParams>(case);
    }
    // IMPLICIT TAGS: policyId 1.2.3.4, then classList {unclassified} (the default) or {secret}.
    const POLICY_ONLY: &[u8] = &[0x30, 0x05, 0x80, 0x03, 0x2a, 0x03, 0x04];
    let clearance = [
        DefaultCase {
            name: "no class list",
            ber: POLICY_ONLY,
            der: None,
        },
        DefaultCase {
            name: "unclassified",
            ber: &[
                0x30, 0x09, 0x80, 0x03, 0x2a, 0x03, 0x04, 0x81, 0x02, 0x06, 0x40,
            ],
            der: Some(POLICY_ONLY),
        },
        DefaultCase {
            name: "secret",
            ber: &[
                0x30, 0x09, 0x80, 0x03, 0x2a, 0x03, 0x04, 0x81, 0x02, 0x03, 0x08,
            ],
            der: None,
        },
    ];
    for case in &clearance {
        check_default::<Clearance>(case);
    }
}

fn check_default<T: Decode<'static> + Encode + std::fmt::Debug + PartialEq>(case: &DefaultCase) {
    let name = case.name;
    let Some(der) = case.der else {
        let _: T = round_trip(name, case.ber);
        return;
    };
    let err = T::from_der(case.ber).expect_err(name);
    assert_eq!(err.kind(), ErrorKind::DefaultEncoded, "{name}: {err}");
    let value = T::from_ber(case.ber).unwrap_or_else(|err| panic!("{name}: {err}"));
    assert_eq!(value.to_der().unwrap(), der, "{name}");
    assert_eq!(T::from_der(der).unwrap(), value, "{name}");
}

/// openssl's PBES2 keys: PBKDF2's PRF HMAC-SHA1 is the DEFAULT and left out, HMAC-SHA256 written.
#[test]
fn pbes2_keys_through_the_pkcs5_types() {
    for (prf, written) in [("hmacWithSHA1", false), ("hmacWithSHA256", true)] {
        let name = format!("pbes2-key-{prf}.der");
        let der = params_file(&name);
        let key: EncryptedPrivateKeyInfo = round_trip(&name, &der);
        assert_eq!(
            key.encryption_algorithm.algorithm,
            pkcs5v2_0::ID_PBES2,
            "{name}"
        );
        let der = parameters(key.encryption_algorithm.parameters.as_ref());
        let pbes2: Pbes2Params = round_trip(&name, &der);
        assert_eq!(
            pbes2.key_derivation_func.algorithm,
            pkcs5v2_0::ID_PBKDF2,
            "{name}"
        );
        let der = pbes2
            .key_derivation_func
            .parameters
            .unwrap()
            .to_der()
            .unwrap();
        let pbkdf2: Pbkdf2Params = round_trip(&name, &der);
        let sha1: ObjectIdentifier = pkcs5v2_0::ID_HMAC_WITH_SHA1;
        assert_eq!(pbkdf2.prf.algorithm != sha1, written, "{name}");
    }
}
