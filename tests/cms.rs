//! CMS signed data made by `openssl cms -sign`: attached and detached content, signers named by
//! issuer and serial number or by key identifier, with and without signed attributes.

mod common;
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use std::cmp::Ordering;

use quarn::asn1::{ObjectIdentifier, OctetStringRef, UtcTime};
use quarn::{Decode, Encode, ValueOrd};

use common::{file, files, round_trip};
use pkix::cms::{CertificateChoices, ContentInfo, SignedData, SignerIdentifier};
use pkix::oid;
use pkix::text;
use pkix::x509::Certificate;

const CONTENT: &[u8] = b"Quarn conformance content\n";

/// The SignedData inside a ContentInfo, checked to encode back to the same bytes.
fn signed_data<'a>(name: &str, info: &ContentInfo<'a>) -> SignedData<'a> {
    assert_eq!(info.content_type, oid::CMS_SIGNED_DATA, "{name}");
    let signed: SignedData<'a> = info
        .content
        .decode_as()
        .unwrap_or_else(|err| panic!("{name}: {err}"));
    assert_eq!(
        signed.to_der().unwrap(),
        info.content.to_der().unwrap(),
        "{name}: re-encoding differs"
    );
    signed
}

fn attribute_types<'s>(signed: &'s SignedData<'_>) -> Vec<&'s ObjectIdentifier> {
    let signer = &signed.signer_infos.as_slice()[0];
    let attributes = signer.signed_attrs.iter().flatten();
    attributes.map(|attribute| &attribute.attr_type).collect()
}

#[test]
fn every_signed_message_round_trips() {
    for (name, der) in files("cms-") {
        let info: ContentInfo = round_trip(&name, &der);
        let signed = signed_data(&name, &info);
        assert_eq!(
            signed.encap_content_info.e_content_type,
            oid::CMS_DATA,
            "{name}"
        );
        let digests: Vec<&ObjectIdentifier> = signed
            .digest_algorithms
            .iter()
            .map(|a| &a.algorithm)
            .collect();
        assert_eq!(digests, [&oid::SHA256], "{name}");
        assert_eq!(signed.signer_infos.len(), 1, "{name}");
        assert!(signed.crls.is_none(), "{name}");
    }
}

#[test]
fn attached_signature_by_issuer_and_serial_number() {
    let der = file("cms-signed-rsa2048.der");
    let info = ContentInfo::from_der(&der).unwrap();
    let signed = signed_data("cms-signed-rsa2048.der", &info);
    assert_eq!(signed.version, 1);
    assert_eq!(
        signed
            .encap_content_info
            .e_content
            .as_ref()
            .map(|c| c.as_bytes()),
        Some(CONTENT)
    );

    // Two certificates, in DER order (the shorter root first).
    let certificates = signed.certificates.as_ref().unwrap();
    let subjects: Vec<String> = certificates
        .iter()
        .map(|choice| match choice {
            CertificateChoices::Certificate(certificate) => {
                text::name(&certificate.tbs_certificate.subject)
            }
            CertificateChoices::Other(other) => panic!("{other:?}"),
        })
        .collect();
    assert_eq!(
        subjects,
        [
            "C=DE, O=Quarn Test, OU=Conformance, CN=Quarn Test Root CA",
            "C=DE, ST=Berlin, L=Berlin, O=Quarn Test, OU=Web+OU=Conformance, CN=www.example.test",
        ]
    );
    let root_der = file("cert-root-rsa2048.der");
    let root = Certificate::from_der(&root_der).unwrap();
    assert_eq!(
        certificates.as_slice()[0],
        CertificateChoices::Certificate(root.clone())
    );

    let signer = &signed.signer_infos.as_slice()[0];
    assert_eq!(signer.version, 1);
    let SignerIdentifier::IssuerAndSerialNumber(sid) = &signer.sid else {
        panic!("{:?}", signer.sid)
    };
    assert_eq!(sid.issuer, root.tbs_certificate.issuer);
    assert_eq!(sid.serial_number, root.tbs_certificate.serial_number);
    assert_eq!(signer.signature_algorithm.algorithm, oid::RSA_ENCRYPTION);
    assert_eq!(signer.signature.as_bytes().len(), 256);
    assert!(signer.unsigned_attrs.is_none());

    // Signed attributes in DER order; openssl always adds these four.
    assert_eq!(
        attribute_types(&signed),
        [
            &oid::CONTENT_TYPE,
            &oid::SIGNING_TIME,
            &oid::MESSAGE_DIGEST,
            &oid::SMIME_CAPABILITIES
        ]
    );
    let attributes = signer.signed_attrs.as_ref().unwrap().as_slice();
    let content_type = attributes[0].attr_values.as_slice()[0]
        .decode_as::<ObjectIdentifier>()
        .unwrap();
    assert_eq!(content_type, oid::CMS_DATA);
    let signing_time = attributes[1].attr_values.as_slice()[0]
        .decode_as::<UtcTime>()
        .unwrap();
    assert!(signing_time.to_date_time().year() >= 2025);
    let digest = attributes[2].attr_values.as_slice()[0]
        .decode_as::<OctetStringRef>()
        .unwrap();
    assert_eq!(digest.as_bytes().len(), 32);

    // What the signature covers is the attribute set re-tagged as a universal SET.
    let set = signer.signed_attrs.as_ref().unwrap().to_der().unwrap();
    assert_eq!(set[0], 0x31);
    let position = der
        .windows(set.len() - 1)
        .position(|window| window == &set[1..])
        .unwrap();
    assert_eq!(der[position - 1], 0xa0, "[0] IMPLICIT in the message");
}

#[test]
fn signature_without_signed_attributes() {
    let der = file("cms-signed-noattr-rsa2048.der");
    let info = ContentInfo::from_der(&der).unwrap();
    let signed = signed_data("cms-signed-noattr-rsa2048.der", &info);
    let signer = &signed.signer_infos.as_slice()[0];
    assert!(signer.signed_attrs.is_none());
    assert!(attribute_types(&signed).is_empty());
    assert_eq!(signed.certificates.as_ref().map(|set| set.len()), Some(1));
    assert_eq!(
        signed
            .encap_content_info
            .e_content
            .as_ref()
            .map(|c| c.as_bytes()),
        Some(CONTENT)
    );
}

#[test]
fn detached_signature_by_subject_key_identifier() {
    let der = file("cms-signed-detached-keyid-ec-p256.der");
    let info = ContentInfo::from_der(&der).unwrap();
    let signed = signed_data("cms-signed-detached-keyid-ec-p256.der", &info);
    assert_eq!(signed.version, 3);
    assert!(signed.encap_content_info.e_content.is_none());
    assert!(signed.certificates.is_none());

    let signer = &signed.signer_infos.as_slice()[0];
    assert_eq!(signer.version, 3);
    let SignerIdentifier::SubjectKeyIdentifier(key_id) = &signer.sid else {
        panic!("{:?}", signer.sid)
    };
    let server_der = file("cert-server-ec-p256.der");
    let server = Certificate::from_der(&server_der).unwrap();
    let server_key_id = server
        .tbs_certificate
        .extensions
        .iter()
        .flatten()
        .find(|extension| extension.extn_id == oid::SUBJECT_KEY_IDENTIFIER)
        .map(|extension| OctetStringRef::from_der(extension.extn_value.as_bytes()).unwrap())
        .unwrap();
    assert_eq!(*key_id, server_key_id);
    assert_eq!(signer.sid.to_der().unwrap()[..2], [0x80, 20]);
    assert_eq!(signer.signature_algorithm.algorithm, oid::ECDSA_WITH_SHA256);
}

#[test]
fn derived_signer_identifier_order() {
    let attached_der = file("cms-signed-rsa2048.der");
    let detached_der = file("cms-signed-detached-keyid-ec-p256.der");
    let attached_info = ContentInfo::from_der(&attached_der).unwrap();
    let detached_info = ContentInfo::from_der(&detached_der).unwrap();
    let by_name = signed_data("attached", &attached_info)
        .signer_infos
        .as_slice()[0]
        .sid
        .clone();
    let by_key = signed_data("detached", &detached_info)
        .signer_infos
        .as_slice()[0]
        .sid
        .clone();
    // Different alternatives order by declaration; equal ones are equal.
    assert_eq!(by_name.value_cmp(&by_key).unwrap(), Ordering::Less);
    assert_eq!(by_key.value_cmp(&by_name).unwrap(), Ordering::Greater);
    assert_eq!(
        by_name.value_cmp(&by_name.clone()).unwrap(),
        Ordering::Equal
    );
}
