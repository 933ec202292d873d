//! Certificates made by openssl, decoded through derived types and encoded back byte for byte.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use std::cmp::Ordering;

use quarn::asn1::{
    Any, BitStringRef, Ia5StringRef, ObjectIdentifier, OctetStringRef, Utf8StringRef,
};
use quarn::{Decode, Encode, Tag, ValueOrd};

use common::{file, files, hex, round_trip, unhex};
use pkix::extensions::{
    AuthorityInfoAccess, AuthorityKeyIdentifier, BasicConstraints, CertificatePolicies,
    CrlDistributionPoints, DistributionPointName, ExtendedKeyUsage, SubjectAltName,
};
use pkix::general_name::{EdiPartyName, GeneralName};
use pkix::oid;
use pkix::text;
use pkix::x509::{Certificate, Extension, Time, Validity, Version};

/// The extension with `id`, which the certificate must have.
fn extension<'c>(certificate: &'c Certificate<'_>, id: ObjectIdentifier) -> &'c Extension<'c> {
    certificate
        .tbs_certificate
        .extensions
        .iter()
        .flatten()
        .find(|extension| extension.extn_id == id)
        .unwrap_or_else(|| panic!("no extension {id}"))
}

/// Decodes an extension's payload and checks that it encodes back to the same bytes.
fn payload<'a, T: Decode<'a> + Encode>(extension: &Extension<'a>) -> T {
    round_trip(
        &extension.extn_id.to_string(),
        extension.extn_value.as_bytes(),
    )
}

fn oids(ids: &[ObjectIdentifier]) -> Vec<String> {
    ids.iter().map(ToString::to_string).collect()
}

#[test]
fn every_certificate_round_trips() {
    for (name, der) in files("cert-") {
        let certificate: Certificate = round_trip(&name, &der);
        let tbs = &certificate.tbs_certificate;
        assert_eq!(tbs.signature, certificate.signature_algorithm, "{name}");
        let expected_version = match (&tbs.extensions, &tbs.subject_unique_id) {
            (Some(_), _) => Version::V3,
            (None, Some(_)) => Version::V2,
            (None, None) => Version::V1,
        };
        assert_eq!(tbs.version, expected_version, "{name}");
    }
}

#[test]
fn validity_switches_to_generalized_time_in_2050() {
    let cases = [
        (
            "cert-root-rsa2048.der",
            "2020-01-01 00:00:00 UTC (UTCTime)",
            "2060-01-01 00:00:00 UTC (GeneralizedTime)",
        ),
        (
            "cert-server-ec-p256.der",
            "2024-03-01 00:00:00 UTC (UTCTime)",
            "2049-03-01 00:00:00 UTC (UTCTime)",
        ),
        (
            "cert-person-ed25519.der",
            "2025-01-01 00:00:00 UTC (UTCTime)",
            "2050-01-01 00:00:00 UTC (GeneralizedTime)",
        ),
        (
            "cert-v1-rsa2048.der",
            "1999-12-31 23:59:59 UTC (UTCTime)",
            "2049-12-31 23:59:59 UTC (UTCTime)",
        ),
    ];
    for (name, not_before, not_after) in cases {
        let der = file(name);
        let validity = Certificate::from_der(&der)
            .unwrap()
            .tbs_certificate
            .validity;
        assert_eq!(text::time(&validity.not_before), not_before, "{name}");
        assert_eq!(text::time(&validity.not_after), not_after, "{name}");
    }
    let der = file("cert-root-rsa2048.der");
    let not_after = Certificate::from_der(&der)
        .unwrap()
        .tbs_certificate
        .validity
        .not_after;
    assert_eq!(not_after.to_der().unwrap(), b"\x18\x0f20600101000000Z");
}

#[test]
fn derived_time_order_is_chronological_across_both_forms() {
    for (name, der) in files("cert-") {
        let validity = Certificate::from_der(&der)
            .unwrap()
            .tbs_certificate
            .validity;
        let (start, end) = (validity.not_before, validity.not_after);
        assert_eq!(start.value_cmp(&end).unwrap(), Ordering::Less, "{name}");
        assert_eq!(end.value_cmp(&start).unwrap(), Ordering::Greater, "{name}");
        assert_eq!(end.value_cmp(&end).unwrap(), Ordering::Equal, "{name}");
        assert_eq!(
            validity.value_cmp(&validity).unwrap(),
            Ordering::Equal,
            "{name}"
        );
        // Field by field in declaration order, each by its encoding (as SET OF sorts): the first
        // decides, and the second, which here always says the opposite, only breaks a tie. The
        // encodings are not chronological: UTCTime 491231235959Z sorts before 991231235959Z.
        let by_encoding = |a: &Time, b: &Time| a.to_der().unwrap().cmp(&b.to_der().unwrap());
        let swapped = Validity {
            not_before: end,
            not_after: start,
        };
        let instant = Validity {
            not_before: start,
            not_after: start,
        };
        for (a, b, first_differs) in [
            (&validity, &swapped, true),
            (&swapped, &validity, true),
            (&instant, &validity, false),
            (&validity, &instant, false),
        ] {
            let decisive = if first_differs {
                (&a.not_before, &b.not_before)
            } else {
                (&a.not_after, &b.not_after)
            };
            let expected = by_encoding(decisive.0, decisive.1);
            assert_ne!(expected, Ordering::Equal, "{name}");
            assert_eq!(
                a.value_cmp(b).unwrap(),
                expected,
                "{name}: {a:?} against {b:?}"
            );
        }
    }
}

#[test]
fn names_decode_with_their_string_types() {
    let der = file("cert-server-ec-p256.der");
    let certificate = Certificate::from_der(&der).unwrap();
    let tbs = &certificate.tbs_certificate;
    assert_eq!(
        text::name(&tbs.issuer),
        "C=DE, O=Quarn Test, OU=Conformance, CN=Quarn Test Root CA"
    );
    assert_eq!(
        text::name(&tbs.subject),
        "C=DE, ST=Berlin, L=Berlin, O=Quarn Test, OU=Web+OU=Conformance, CN=www.example.test"
    );
    let country = &tbs.subject[0].as_slice()[0];
    assert_eq!(country.value.tag(), Tag::PrintableString);
    assert_eq!(country.oid, oid::COUNTRY_NAME);
    let common_name = &tbs.subject[5].as_slice()[0];
    assert_eq!(common_name.value.tag(), Tag::Utf8String);
    assert_eq!(
        common_name
            .value
            .decode_as::<Utf8StringRef>()
            .unwrap()
            .as_str(),
        "www.example.test"
    );

    // The multi-valued RDN is a SET OF in DER order: the shorter encoding ("Web") first.
    let units = tbs.subject[4].as_slice();
    assert_eq!(units.len(), 2);
    assert_eq!(units[0].value.value(), b"Web");
    assert_eq!(units[1].value.value(), b"Conformance");
    assert_eq!(units[0].value_cmp(&units[1]).unwrap(), Ordering::Less);

    let der = file("cert-person-ed25519.der");
    let person = Certificate::from_der(&der).unwrap();
    let email = person.tbs_certificate.subject.last().unwrap().as_slice()[0].clone();
    assert_eq!(email.oid, oid::EMAIL_ADDRESS);
    assert_eq!(email.value.tag(), Tag::Ia5String);
    assert_eq!(text::attribute_value(&email.value), "alice@example.test");
}

#[test]
fn server_certificate_extensions() {
    let der = file("cert-server-ec-p256.der");
    let certificate = Certificate::from_der(&der).unwrap();

    let san: SubjectAltName = payload(extension(&certificate, oid::SUBJECT_ALT_NAME));
    let names: Vec<String> = san.iter().map(text::general_name).collect();
    assert_eq!(
        names,
        [
            "DNS:www.example.test",
            "DNS:*.example.test",
            "IP:192.0.2.10",
            "IP:2001:db8::10",
            "email:hostmaster@example.test",
            "URI:https://www.example.test/",
            "RID:1.3.6.1.4.1.55555.1",
            "otherName:userPrincipalName;service@example.test",
            "dirName:C=DE, O=Quarn Test, CN=www.example.test",
        ]
    );
    // Implicit tags carry the string's own form; the explicit [4] wraps a whole Name.
    let encodings: Vec<u8> = san.iter().map(|name| name.to_der().unwrap()[0]).collect();
    assert_eq!(
        encodings,
        [0x82, 0x82, 0x87, 0x87, 0x81, 0x86, 0x88, 0xa0, 0xa4]
    );
    let GeneralName::OtherName(upn) = &san[7] else {
        panic!("{:?}", san[7])
    };
    assert_eq!(upn.value.tag(), Tag::Utf8String);

    let basic = extension(&certificate, oid::BASIC_CONSTRAINTS);
    assert!(!basic.critical);
    // cA FALSE is the DEFAULT, so the SEQUENCE is empty.
    assert_eq!(basic.extn_value.as_bytes(), [0x30, 0x00]);
    let constraints: BasicConstraints = payload(basic);
    assert_eq!(
        constraints,
        BasicConstraints {
            ca: false,
            path_len_constraint: None
        }
    );

    let key_usage = extension(&certificate, oid::KEY_USAGE);
    assert!(key_usage.critical);
    let bits: BitStringRef = payload(key_usage);
    assert_eq!((bits.raw_bytes(), bits.unused_bits()), (&[0x88][..], 3));

    let usages: ExtendedKeyUsage = payload(extension(&certificate, oid::EXT_KEY_USAGE));
    assert_eq!(oids(&usages), ["1.3.6.1.5.5.7.3.1", "1.3.6.1.5.5.7.3.2"]);

    let policies: CertificatePolicies = payload(extension(&certificate, oid::CERTIFICATE_POLICIES));
    assert_eq!(policies.len(), 1);
    assert_eq!(policies[0].policy_identifier.to_string(), "2.23.140.1.2.2");
    assert_eq!(policies[0].policy_qualifiers, None);

    let access: AuthorityInfoAccess = payload(extension(&certificate, oid::AUTHORITY_INFO_ACCESS));
    let access: Vec<String> = access
        .iter()
        .map(|entry| {
            format!(
                "{} {}",
                entry.access_method,
                text::general_name(&entry.access_location)
            )
        })
        .collect();
    assert_eq!(
        access,
        [
            "1.3.6.1.5.5.7.48.1 URI:http://ocsp.example.test/",
            "1.3.6.1.5.5.7.48.2 URI:http://ca.example.test/root.der",
        ]
    );

    let points: CrlDistributionPoints =
        payload(extension(&certificate, oid::CRL_DISTRIBUTION_POINTS));
    let [point] = points.as_slice() else {
        panic!("{points:?}")
    };
    let Some(DistributionPointName::FullName(full_name)) = &point.distribution_point else {
        panic!("{point:?}")
    };
    assert_eq!(
        full_name.iter().map(text::general_name).collect::<Vec<_>>(),
        ["URI:http://crl.example.test/root.crl"]
    );
    assert_eq!((point.reasons, &point.crl_issuer), (None, &None));
}

#[test]
fn key_identifiers_chain_server_and_intermediate_to_the_root() {
    let root_der = file("cert-root-rsa2048.der");
    let root = Certificate::from_der(&root_der).unwrap();
    let root_key: OctetStringRef = payload(extension(&root, oid::SUBJECT_KEY_IDENTIFIER));
    assert_eq!(root.tbs_certificate.issuer, root.tbs_certificate.subject);
    let constraints: BasicConstraints = payload(extension(&root, oid::BASIC_CONSTRAINTS));
    assert_eq!(
        constraints,
        BasicConstraints {
            ca: true,
            path_len_constraint: None
        }
    );

    let server_der = file("cert-server-ec-p256.der");
    let server = Certificate::from_der(&server_der).unwrap();
    let by_key: AuthorityKeyIdentifier = payload(extension(&server, oid::AUTHORITY_KEY_IDENTIFIER));
    assert_eq!(by_key.key_identifier, Some(root_key));
    assert_eq!(
        (
            &by_key.authority_cert_issuer,
            by_key.authority_cert_serial_number
        ),
        (&None, None)
    );

    // The intermediate names the root by key, by issuer name and by serial number.
    let intermediate_der = file("cert-intermediate-ec-p384.der");
    let intermediate = Certificate::from_der(&intermediate_der).unwrap();
    let full: AuthorityKeyIdentifier =
        payload(extension(&intermediate, oid::AUTHORITY_KEY_IDENTIFIER));
    assert_eq!(full.key_identifier, Some(root_key));
    let issuer = full.authority_cert_issuer.as_deref().unwrap();
    assert_eq!(
        issuer,
        [GeneralName::DirectoryName(
            root.tbs_certificate.subject.clone()
        )]
    );
    assert_eq!(
        full.authority_cert_serial_number,
        Some(root.tbs_certificate.serial_number)
    );
    assert_eq!(
        hex(full.authority_cert_serial_number.unwrap().as_bytes()),
        "1001"
    );
    let constraints: BasicConstraints = payload(extension(&intermediate, oid::BASIC_CONSTRAINTS));
    assert_eq!(
        constraints,
        BasicConstraints {
            ca: true,
            path_len_constraint: Some(0)
        }
    );
    assert_eq!(
        intermediate.tbs_certificate.issuer,
        root.tbs_certificate.subject
    );
}

#[test]
fn key_algorithms_and_signature_algorithms() {
    let cases = [
        (
            "cert-root-rsa2048.der",
            oid::RSA_ENCRYPTION,
            None,
            oid::SHA256_WITH_RSA,
        ),
        (
            "cert-intermediate-ec-p384.der",
            oid::EC_PUBLIC_KEY,
            Some(oid::SECP384R1),
            oid::SHA256_WITH_RSA,
        ),
        (
            "cert-server-ec-p256.der",
            oid::EC_PUBLIC_KEY,
            Some(oid::PRIME256V1),
            oid::SHA256_WITH_RSA,
        ),
        (
            "cert-person-ed25519.der",
            oid::ED25519,
            None,
            oid::ECDSA_WITH_SHA384,
        ),
        ("cert-self-ed25519.der", oid::ED25519, None, oid::ED25519),
    ];
    for (name, key, curve, signature) in cases {
        let der = file(name);
        let certificate = Certificate::from_der(&der).unwrap();
        let algorithm = &certificate
            .tbs_certificate
            .subject_public_key_info
            .algorithm;
        assert_eq!(algorithm.algorithm, key, "{name}");
        let parameters = algorithm
            .parameters
            .map(|any| any.decode_as::<ObjectIdentifier>());
        match (curve, parameters) {
            (Some(curve), Some(Ok(named))) => assert_eq!(named, curve, "{name}"),
            // RSA keeps a NULL, Ed25519 has no parameters at all.
            (None, Some(_)) => assert_eq!(algorithm.parameters.unwrap().to_der().unwrap(), [5, 0]),
            (None, None) => assert_eq!(key, oid::ED25519),
            other => panic!("{name}: {other:?}"),
        }
        assert_eq!(
            certificate.signature_algorithm.algorithm, signature,
            "{name}"
        );
    }
}

#[test]
fn version_one_leaves_out_the_defaulted_version() {
    let der = file("cert-v1-rsa2048.der");
    let certificate = Certificate::from_der(&der).unwrap();
    let tbs = &certificate.tbs_certificate;
    assert_eq!(tbs.version, Version::V1);
    assert_eq!(
        (&tbs.extensions, tbs.issuer_unique_id, tbs.subject_unique_id),
        (&None, None, None)
    );
    // TBSCertificate starts with the serial number, not with [0].
    let tbs_der = tbs.to_der().unwrap();
    assert_eq!(tbs_der[4..8], [0x02, 0x02, 0x10, 0x06]);

    // The same certificate as v3 gains exactly the five bytes of `[0] { INTEGER 2 }`.
    let mut v3 = certificate.clone();
    v3.tbs_certificate.version = Version::V3;
    let v3_tbs = v3.tbs_certificate.to_der().unwrap();
    assert_eq!(v3_tbs.len(), tbs_der.len() + 5);
    assert_eq!(v3_tbs[4..9], [0xa0, 0x03, 0x02, 0x01, 0x02]);
    let v3_der = v3.to_der().unwrap();
    assert_eq!(Certificate::from_der(&v3_der).unwrap(), v3);
}

#[test]
fn unique_identifiers_are_implicitly_tagged_bit_strings() {
    let der = file("cert-unique-ids-rsa2048.der");
    let certificate: Certificate = round_trip("cert-unique-ids-rsa2048.der", &der);
    let tbs = &certificate.tbs_certificate;
    assert_eq!(tbs.version, Version::V2);
    let issuer_id = tbs.issuer_unique_id.unwrap();
    let subject_id = tbs.subject_unique_id.unwrap();
    assert_eq!(
        (hex(issuer_id.raw_bytes()), issuer_id.unused_bits()),
        ("0fa5c3".into(), 0)
    );
    assert_eq!(
        (hex(subject_id.raw_bytes()), subject_id.unused_bits()),
        ("deadbeef01".into(), 0)
    );
    assert_eq!(tbs.extensions, None);
    // Primitive [1] and [2] in place of the BIT STRING tag, right after the key.
    assert!(hex(&der).contains("8104000fa5c3820600deadbeef01"));
}

#[test]
fn extension_criticality_is_left_out_when_false() {
    let cases = [
        // critical FALSE is the DEFAULT: not encoded.
        ("30 0b 06 03 55 1d 13 04 04 30 02 01 00", false),
        ("30 0e 06 03 55 1d 0f 01 01 ff 04 04 03 02 07 80", true),
    ];
    for (der, critical) in cases {
        let der = unhex(der);
        let extension: Extension = round_trip("extension", &der);
        assert_eq!(extension.critical, critical);
    }
}

#[test]
fn edi_party_name_round_trips() {
    // [5] IMPLICIT SEQUENCE { [0] EXPLICIT nameAssigner, [1] EXPLICIT partyName }, both UTF8String.
    let der = unhex("a5 0e a0 05 0c 03 41 42 43 a1 05 0c 03 58 59 5a");
    let name: GeneralName = round_trip("ediPartyName", &der);
    let GeneralName::EdiPartyName(party) = &name else {
        panic!("{name:?}")
    };
    assert_eq!(text::attribute_value(&party.name_assigner.unwrap()), "ABC");
    assert_eq!(text::attribute_value(&party.party_name), "XYZ");

    let without_assigner = GeneralName::EdiPartyName(EdiPartyName {
        name_assigner: None,
        party_name: Any::new(Tag::Utf8String, b"XYZ").unwrap(),
    });
    assert_eq!(
        hex(&without_assigner.to_der().unwrap()),
        "a507a1050c0358595a"
    );
    let dns = GeneralName::DnsName(Ia5StringRef::new("a.test").unwrap());
    assert_eq!(hex(&dns.to_der().unwrap()), "8206612e74657374");
}
