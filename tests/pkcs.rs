//! PKCS#8 private keys and PKCS#10 certification requests made by openssl.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{Any, BitStringRef, ObjectIdentifier, OctetStringRef, PrintableStringRef, SetOf};
use quarn::{Decode, Encode, Tag};

use common::{data_file, file, files, hex, round_trip};
use pkix::extensions::SubjectAltName;
use pkix::oid;
use pkix::pkcs::{
    CertificationRequest, EcParameters, EcPrivateKey, KeyVersion, OneAsymmetricKey, RsaPrivateKey,
    RsaPublicKey,
};
use pkix::text;
use pkix::x509::{Certificate, Extension};

fn public_key_of(certificate: &str) -> Vec<u8> {
    let der = file(certificate);
    let certificate = Certificate::from_der(&der).unwrap();
    let key = certificate
        .tbs_certificate
        .subject_public_key_info
        .subject_public_key;
    key.raw_bytes().to_vec()
}

/// openssl's own EC key form (`tests/data/ec_keys/`, made by `tests/data/make_ec_keys.sh`), which
/// carries the curve: by name, or spelled out as a SpecifiedECDomain.
#[test]
fn ec_keys_carry_their_curve_by_name_or_in_full() {
    let named = data_file("ec_keys/ec-named-curve.der");
    let key: EcPrivateKey = round_trip("named curve", &named);
    let Some(EcParameters::NamedCurve(curve)) = key.parameters else {
        panic!("{:?}", key.parameters);
    };
    assert_eq!(curve, oid::PRIME256V1);

    let specified = data_file("ec_keys/ec-specified-curve.der");
    let key: EcPrivateKey = round_trip("specified curve", &specified);
    let Some(EcParameters::SpecifiedCurve(domain)) = key.parameters else {
        panic!("{:?}", key.parameters);
    };
    assert_eq!(domain.version, 1);
    // The prime field of P-256, its base point uncompressed, cofactor 1 and no hash.
    assert_eq!(domain.field_id.field_type.to_string(), "1.2.840.10045.1.1");
    let prime: quarn::asn1::UintRef = domain.field_id.parameters.decode_as().unwrap();
    assert_eq!(prime.as_bytes()[..4], [0xff, 0xff, 0xff, 0xff]);
    assert_eq!(
        (domain.base.as_bytes().len(), domain.base.as_bytes()[0]),
        (65, 0x04)
    );
    assert_eq!(
        domain.cofactor.map(|cofactor| cofactor.as_bytes()),
        Some(&[1][..])
    );
    assert!(domain.hash.is_none() && domain.extensions.is_empty());
    assert_eq!(domain.curve.a.as_bytes().len(), 32);
}

#[test]
fn every_key_round_trips_with_its_inner_key() {
    let cases = [
        ("key-rsa2048.der", oid::RSA_ENCRYPTION, None),
        ("key-ec-p256.der", oid::EC_PUBLIC_KEY, Some(oid::PRIME256V1)),
        ("key-ec-p384.der", oid::EC_PUBLIC_KEY, Some(oid::SECP384R1)),
        ("key-ed25519.der", oid::ED25519, None),
    ];
    assert_eq!(files("key-").len(), cases.len());
    for (name, algorithm, curve) in cases {
        let der = file(name);
        let key: OneAsymmetricKey = round_trip(name, &der);
        assert_eq!(key.version, KeyVersion::V1, "{name}");
        assert_eq!((&key.attributes, key.public_key), (&None, None), "{name}");
        let identifier = &key.private_key_algorithm;
        assert_eq!(identifier.algorithm, algorithm, "{name}");
        let named_curve = identifier
            .parameters
            .and_then(|parameters| parameters.decode_as::<ObjectIdentifier>().ok());
        assert_eq!(named_curve, curve, "{name}");

        let inner = key.private_key.as_bytes();
        match algorithm {
            oid::RSA_ENCRYPTION => {
                let rsa: RsaPrivateKey = round_trip(name, inner);
                assert_eq!(rsa.version, 0);
                assert_eq!(rsa.modulus.as_bytes().len(), 256);
                assert_eq!(rsa.public_exponent.as_bytes(), [1, 0, 1]);
            }
            oid::EC_PUBLIC_KEY => {
                let ec: EcPrivateKey = round_trip(name, inner);
                assert_eq!(ec.version, 1);
                // The curve is named once, in the outer algorithm identifier.
                assert_eq!(ec.parameters, None, "{name}");
                let point = ec.public_key.unwrap().raw_bytes();
                assert_eq!(
                    point.len(),
                    1 + 2 * ec.private_key.as_bytes().len(),
                    "{name}"
                );
                assert_eq!(point[0], 0x04, "{name}: uncompressed point");
            }
            _ => {
                let seed: OctetStringRef = round_trip(name, inner);
                assert_eq!(seed.as_bytes().len(), 32);
            }
        }
    }
}

#[test]
fn keys_match_the_certificates_made_from_them() {
    let rsa_der = file("key-rsa2048.der");
    let rsa_key = OneAsymmetricKey::from_der(&rsa_der).unwrap();
    let private = RsaPrivateKey::from_der(rsa_key.private_key.as_bytes()).unwrap();
    let public_der = public_key_of("cert-root-rsa2048.der");
    let public = RsaPublicKey::from_der(&public_der).unwrap();
    assert_eq!(
        (public.modulus, public.public_exponent),
        (private.modulus, private.public_exponent)
    );

    let ec_der = file("key-ec-p256.der");
    let ec_key = OneAsymmetricKey::from_der(&ec_der).unwrap();
    let ec = EcPrivateKey::from_der(ec_key.private_key.as_bytes()).unwrap();
    assert_eq!(
        ec.public_key.unwrap().raw_bytes(),
        public_key_of("cert-server-ec-p256.der")
    );
}

#[test]
fn version_two_key_carries_attributes_and_public_key() {
    let der = file("key-ed25519.der");
    let v1 = OneAsymmetricKey::from_der(&der).unwrap();
    let public = public_key_of("cert-self-ed25519.der");
    let request_der = file("csr-rsa2048.der");
    let request = CertificationRequest::from_der(&request_der).unwrap();
    let attributes = request.certification_request_info.attributes.clone();

    let v2 = OneAsymmetricKey {
        version: KeyVersion::V2,
        attributes: Some(attributes),
        public_key: Some(BitStringRef::from_bytes(&public).unwrap()),
        ..v1.clone()
    };
    let v2_der = v2.to_der().unwrap();
    assert_eq!(OneAsymmetricKey::from_der(&v2_der).unwrap(), v2);

    // Version 1 with its fields unchanged, then [0] (constructed, as a SET) and [1] (primitive,
    // as a BIT STRING): 0x81, 33 bytes, no unused bits, the key.
    let v1_body = Any::from_der(&der).unwrap().value();
    let v2_any = Any::from_der(&v2_der).unwrap();
    let v2_body = v2_any.value();
    assert_eq!(v2_body[..3], [0x02, 0x01, 0x01]);
    assert!(v2_body[3..].starts_with(&v1_body[3..]));
    let attributes_tag = v2_body[v1_body.len()];
    assert_eq!(attributes_tag, 0xa0);
    assert_eq!(
        hex(&v2_body[v2_body.len() - 35..]),
        format!("812100{}", hex(&public))
    );
}

#[test]
fn request_attributes_and_requested_extensions() {
    let der = file("csr-rsa2048.der");
    let request: CertificationRequest = round_trip("csr-rsa2048.der", &der);
    let info = &request.certification_request_info;
    assert_eq!(info.version, 0);
    assert_eq!(
        text::name(&info.subject),
        "C=DE, O=Quarn Test, CN=request.example.test"
    );
    // string_mask default: PrintableString wherever the text allows it.
    for rdn in &info.subject {
        for atv in rdn {
            assert_eq!(atv.value.tag(), Tag::PrintableString);
        }
    }
    assert_eq!(request.signature_algorithm.algorithm, oid::SHA256_WITH_RSA);

    // The SET OF is in DER order: by encoded length first, not by attribute type.
    let types: Vec<&ObjectIdentifier> = info.attributes.iter().map(|a| &a.attr_type).collect();
    assert_eq!(
        types,
        [
            &oid::CHALLENGE_PASSWORD,
            &oid::UNSTRUCTURED_NAME,
            &oid::EXTENSION_REQUEST
        ]
    );
    let values: Vec<&SetOf<_>> = info.attributes.iter().map(|a| &a.attr_values).collect();
    assert!(values.iter().all(|values| values.len() == 1));
    let password = values[0].as_slice()[0]
        .decode_as::<PrintableStringRef>()
        .unwrap();
    assert_eq!(password.as_str(), "quarn-challenge");
    assert_eq!(
        text::attribute_value(&values[1].as_slice()[0]),
        "Quarn Test Request"
    );

    let requested = values[2].as_slice()[0]
        .decode_as::<Vec<Extension>>()
        .unwrap();
    let ids: Vec<&ObjectIdentifier> = requested.iter().map(|e| &e.extn_id).collect();
    assert_eq!(ids, [&oid::SUBJECT_ALT_NAME, &oid::KEY_USAGE]);
    let san: SubjectAltName = round_trip("san", requested[0].extn_value.as_bytes());
    let names: Vec<String> = san.iter().map(text::general_name).collect();
    assert_eq!(names, ["DNS:request.example.test", "IP:198.51.100.7"]);
}

#[test]
fn request_without_attributes_keeps_the_empty_set() {
    let der = file("csr-bare-ed25519.der");
    let request: CertificationRequest = round_trip("csr-bare-ed25519.der", &der);
    let info = &request.certification_request_info;
    assert!(info.attributes.is_empty());
    assert_eq!(text::name(&info.subject), "CN=Bare Request");
    let info_der = info.to_der().unwrap();
    assert_eq!(info_der[info_der.len() - 2..], [0xa0, 0x00]);
    assert_eq!(request.signature_algorithm.algorithm, oid::ED25519);
    assert_eq!(request.signature.raw_bytes().len(), 64);

    // The attributes are required: without the [0] the request does not decode.
    let mut without = info_der[..info_der.len() - 2].to_vec();
    without[1] -= 2;
    assert!(pkix::pkcs::CertificationRequestInfo::from_der(&without).is_err());
}
