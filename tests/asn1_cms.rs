//! The types that quarn-asn1 writes from CMS and the modules it imports, on the files that the
//! hand-written types read: openssl's signed messages, and the BER that streaming signers and
//! other libraries send; and openssl's other content types, which no hand-written type reads. Both
//! sets of types must read every file to the same values and write the same DER. The OCSP and
//! time-stamp types of the same output are checked beside their hand-written ones, in
//! `ocsp_tsp_pkcs12.rs`.

mod common;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/cms/mod.rs"]
mod generated_cms;
// The hand-written types are linted where they are public, in `tests/hygiene`.
#[allow(clippy::enum_variant_names)]
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{ObjectIdentifier, SetOf};
use quarn::{Decode, DecodeValue, Encode, FixedTag};

use common::{data_file, files, round_trip};
use generated_cms::cryptographic_message_syntax2004 as cms;

/// The SignedData of a ContentInfo through both sets of types, which must agree on who signed and
/// on the certificates carried; the generated one is given back.
fn signed_data_agrees<'a>(name: &str, info: &'a cms::ContentInfo) -> cms::SignedData<'a> {
    let generated: cms::SignedData<'a> = content(name, info, &cms::ID_SIGNED_DATA);
    let content = info.content.to_der().unwrap();
    let hand_written: pkix::cms::SignedData = round_trip(name, &content);
    let signers = generated.signer_infos.as_slice();
    assert_eq!(signers.len(), hand_written.signer_infos.len(), "{name}");
    for (signer, hand_written) in signers.iter().zip(hand_written.signer_infos.iter()) {
        assert_eq!(
            signer.signature.as_bytes(),
            hand_written.signature.as_bytes(),
            "{name}"
        );
        let by_key = matches!(signer.sid, cms::SignerIdentifier::SubjectKeyIdentifier(_));
        let hand_written_by_key = matches!(
            hand_written.sid,
            pkix::cms::SignerIdentifier::SubjectKeyIdentifier(_)
        );
        assert_eq!(by_key, hand_written_by_key, "{name}");
    }
    let certificates = |set: Option<usize>| set.unwrap_or(0);
    assert_eq!(
        certificates(generated.certificates.as_ref().map(SetOf::len)),
        certificates(hand_written.certificates.as_ref().map(SetOf::len)),
        "{name}"
    );
    generated
}

#[test]
fn generated_cms_types_round_trip_the_signed_messages() {
    for (name, der) in files("cms-") {
        let info: cms::ContentInfo = round_trip(&name, &der);
        let _: pkix::cms::ContentInfo = round_trip(&name, &der);
        let signed = signed_data_agrees(&name, &info);
        assert_eq!(
            signed.encap_content_info.e_content_type,
            cms::ID_DATA,
            "{name}"
        );
        for certificate in signed.certificates.iter().flatten() {
            assert!(
                matches!(certificate, cms::CertificateChoices::Certificate(_)),
                "{name}: {certificate:?}"
            );
        }
    }
}

/// openssl's signed attributes, each value read through the type that CMS gives it.
#[test]
fn generated_cms_types_read_the_signed_attributes() {
    let der = data_file("cms_signed_attrs.der");
    let attributes: cms::SignedAttributes = round_trip("cms_signed_attrs.der", &der);
    let _: SetOf<pkix::pkcs::Attribute> = round_trip("cms_signed_attrs.der", &der);
    let value = |id| {
        let attribute = attributes
            .iter()
            .find(|attribute| attribute.attr_type == id)
            .unwrap_or_else(|| panic!("no attribute {id}"));
        let values = attribute.attr_values.as_slice();
        assert_eq!(values.len(), 1, "{id}");
        values[0].to_der().unwrap()
    };
    let content_type = value(cms::ID_CONTENT_TYPE);
    let content_type: cms::ContentType = round_trip("contentType", &content_type);
    assert_eq!(content_type, cms::ID_DATA);
    let digest = value(cms::ID_MESSAGE_DIGEST);
    let digest: cms::MessageDigest = round_trip("messageDigest", &digest);
    assert_eq!(digest.as_bytes().len(), 32);
    let time = value(cms::ID_SIGNING_TIME);
    let _: cms::SigningTime = round_trip("signingTime", &time);
}

/// The SignedData of a BER ContentInfo, read by `from_ber` and written as DER, by the generated
/// (first) and by the hand-written types (second). The generated ContentInfo owns its content,
/// made DER as far as the tags say how, and the hand-written one borrows it as it came: both read
/// as the same SignedData.
fn signed_data_from_ber(name: &str, ber: &[u8]) -> (Vec<u8>, Vec<u8>) {
    let info = cms::ContentInfo::from_ber(ber).unwrap_or_else(|err| panic!("{name}: {err}"));
    let content = info.content.to_der().unwrap();
    let generated =
        cms::SignedData::from_ber(&content).unwrap_or_else(|err| panic!("{name}: {err}"));
    let hand_written_info = pkix::cms::ContentInfo::from_ber(ber).unwrap();
    let received = hand_written_info.content.to_der().unwrap();
    let hand_written = pkix::cms::SignedData::from_ber(&received).unwrap();
    assert_eq!(
        pkix::cms::SignedData::from_ber(&content).unwrap(),
        hand_written,
        "{name}"
    );
    (generated.to_der().unwrap(), hand_written.to_der().unwrap())
}

/// A streaming openssl signer, Bouncy Castle, and openssl's certificates in the order given: the
/// generated types write the DER that the hand-written ones do, which their DER reading takes.
#[test]
fn generated_cms_types_read_ber_into_the_hand_written_types_der() {
    for name in ["cms-stream.der", "bc-signed.der", "certs-only.der"] {
        let ber = data_file(&format!("ber/{name}"));
        let (generated, hand_written) = signed_data_from_ber(name, &ber);
        assert!(generated == hand_written, "{name}: the DER differs");
        let _: cms::SignedData = round_trip(name, &generated);
    }
}

/// A certificate of python3-cryptography-vectors that writes `critical FALSE` out, which DER
/// leaves out: `from_der` refuses it, `from_ber` reads it, and both sets of types write the same
/// DER without the defaults.
#[test]
fn generated_certificate_drops_the_defaults_that_ber_wrote_out() {
    use generated_cms::pkix1_explicit88::Certificate;
    let name = "cryptography-ed25519-rfc8410.der";
    let ber = data_file(&format!("ber/{name}"));
    assert!(Certificate::from_der(&ber).is_err(), "{name}: is DER");
    let generated = Certificate::from_ber(&ber).unwrap_or_else(|err| panic!("{name}: {err}"));
    let hand_written = pkix::x509::Certificate::from_ber(&ber).unwrap();
    let der = generated.to_der().unwrap();
    assert!(
        der == hand_written.to_der().unwrap(),
        "{name}: the DER differs"
    );
    // Two extensions said `critical FALSE`, three octets each.
    assert_eq!(ber.len() - der.len(), 2 * 3, "{name}");
    let _: Certificate = round_trip(name, &der);
}

/// The content of a ContentInfo of type `id`, read as a `T` and written back to the same bytes.
fn content<'a, T: DecodeValue<'a> + FixedTag + Encode>(
    name: &str,
    info: &'a cms::ContentInfo,
    id: &ObjectIdentifier,
) -> T {
    assert_eq!(&info.content_type, id, "{name}");
    let value: T = info
        .content
        .decode_as()
        .unwrap_or_else(|err| panic!("{name}: {err}"));
    assert_eq!(
        value.to_der().unwrap(),
        info.content.to_der().unwrap(),
        "{name}: re-encoding differs"
    );
    value
}

/// How a recipient gets the content key, and how it is named.
fn recipient(info: &cms::RecipientInfo<'_>) -> String {
    use cms::{
        KeyAgreeRecipientIdentifier as AgreedFor, OriginatorIdentifierOrKey as Originator,
        RecipientIdentifier as For, RecipientInfo as Info,
    };
    match info {
        Info::Ktri(ktri) => match ktri.rid {
            For::IssuerAndSerialNumber(_) => "transported to issuer and serial".to_owned(),
            For::SubjectKeyIdentifier(_) => "transported to key identifier".to_owned(),
        },
        Info::Kari(kari) => {
            let from = match kari.originator {
                Originator::OriginatorKey(_) => "key",
                _ => "certificate",
            };
            let to = kari
                .recipient_encrypted_keys
                .iter()
                .map(|key| match key.rid {
                    AgreedFor::IssuerAndSerialNumber(_) => "issuer and serial",
                    AgreedFor::RKeyId(_) => "key identifier",
                });
            format!(
                "agreed from a {from} with {}",
                to.collect::<Vec<_>>().join(", ")
            )
        }
        Info::Kekri(kekri) => format!(
            "wrapped by key {}",
            common::hex(kekri.kekid.key_identifier.as_bytes())
        ),
        Info::Pwri(pwri) => format!(
            "wrapped by password, derived: {}",
            pwri.key_derivation_algorithm.is_some()
        ),
        Info::Ori(_) => "other".to_owned(),
    }
}

/// openssl's EnvelopedData for each kind of recipient, its EncryptedData and DigestedData
/// (`data/make_cms_contents.sh`): the CHOICE alternatives under their IMPLICIT tags, the one
/// EXPLICIT tag of the module, and optional implicitly tagged components, byte for byte.
#[test]
fn generated_cms_types_round_trip_the_other_content_types() {
    for (name, recipient_is) in [
        ("enveloped-ktri.der", "transported to issuer and serial"),
        ("enveloped-ktri-keyid.der", "transported to key identifier"),
        (
            "enveloped-kari.der",
            "agreed from a key with issuer and serial",
        ),
        ("enveloped-kekri.der", "wrapped by key 0102"),
        ("enveloped-pwri.der", "wrapped by password, derived: true"),
    ] {
        let der = data_file(&format!("cms_contents/{name}"));
        let info: cms::ContentInfo = round_trip(name, &der);
        let enveloped: cms::EnvelopedData = content(name, &info, &cms::ID_ENVELOPED_DATA);
        let recipients: Vec<String> = enveloped.recipient_infos.iter().map(recipient).collect();
        assert_eq!(recipients, [recipient_is], "{name}");
        let encrypted = &enveloped.encrypted_content_info;
        assert_eq!(encrypted.content_type, cms::ID_DATA, "{name}");
        assert!(encrypted.encrypted_content.is_some(), "{name}");
    }

    let name = "encrypted-data.der";
    let der = data_file(&format!("cms_contents/{name}"));
    let info: cms::ContentInfo = round_trip(name, &der);
    let encrypted: cms::EncryptedData = content(name, &info, &cms::ID_ENCRYPTED_DATA);
    let encrypted_content = encrypted.encrypted_content_info.encrypted_content.unwrap();
    assert_eq!(
        encrypted_content.as_bytes().len(),
        32,
        "{name}: two AES blocks"
    );

    let name = "digested-data.der";
    let der = data_file(&format!("cms_contents/{name}"));
    let info: cms::ContentInfo = round_trip(name, &der);
    let digested: cms::DigestedData = content(name, &info, &cms::ID_DIGESTED_DATA);
    let e_content = digested.encap_content_info.e_content.unwrap();
    assert_eq!(e_content.as_bytes(), b"enveloped content\n");
    assert_eq!(digested.digest.as_bytes().len(), 32, "{name}: SHA-256");
}

/// pyasn1's samples of values that a type does not know (`data/make_unknown_values.py`) have
/// only the shape that the hand-written types' catch-alls need. The modules list no more
/// alternatives or numbers here, so their types refuse each, at the octet that does not fit.
#[test]
fn generated_types_refuse_the_samples_of_unlisted_values() {
    use generated_cms::ocsp_2013_88::OcspResponse;
    use generated_cms::pkix1_implicit88::GeneralName;
    let cases: [(&str, fn(&[u8]) -> quarn::Error, &str); 4] = [
        (
            "general-name-x400-address",
            |der| GeneralName::from_der(der).unwrap_err(),
            "GeneralName.X400Address.built_in_standard_attributes at byte 4: 5 trailing bytes after a value of 0 bytes",
        ),
        (
            "recipient-info-kekri",
            |der| cms::RecipientInfo::from_der(der).unwrap_err(),
            "RecipientInfo.Kekri.kekid at byte 5: expected tag SEQUENCE, found OCTET STRING",
        ),
        (
            "recipient-info-primitive-4",
            |der| cms::RecipientInfo::from_der(der).unwrap_err(),
            "byte 0: unexpected tag [4]",
        ),
        (
            "ocsp-response-status-9",
            |der| OcspResponse::from_der(der).unwrap_err(),
            "OcspResponse.response_status at byte 4: ENUMERATED value 9 is not a variant of OcspResponseStatus",
        ),
    ];
    for (name, decode, message) in cases {
        let der = data_file(&format!("unknown_values/{name}.der"));
        assert_eq!(decode(&der).to_string(), message, "{name}");
    }
}
