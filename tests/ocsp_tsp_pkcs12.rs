//! OCSP (RFC 6960), time stamps (RFC 3161) and PKCS#12 (RFC 7292) as openssl writes them
//! (`tests/data/ocsp_tsp_pkcs12/`, made by `tests/data/make_ocsp_tsp_pkcs12.sh`), through types
//! written with the derives: implicitly tagged NULL and SEQUENCE alternatives, an explicitly
//! tagged CHOICE of a Name and an OCTET STRING, implicitly tagged optional INTEGERs, a DEFAULT
//! AlgorithmIdentifier and a BMPString. Every value round-trips byte for byte, also through the
//! types that quarn-asn1 writes from the RFCs' modules, which read them to the same values.

mod common;
#[allow(dead_code)]
#[deny(warnings, clippy::pedantic)]
#[path = "asn1/cms/mod.rs"]
mod generated;
// The hand-written types are linted where they are public, in `tests/hygiene`.
#[allow(clippy::enum_variant_names)]
#[path = "../examples/pkix/mod.rs"]
mod pkix;

use quarn::asn1::{
    Any, BitStringRef, BmpString, DateTime, GeneralizedTime, IntRef, Null, ObjectIdentifier,
    OctetStringRef, SetOf,
};
use quarn::{Decode, Encode};
use quarn_derive::{Choice, Enumerated, Sequence};

use common::{data_file, hex, round_trip};
use pkix::cms::{ContentInfo, SignedData};
use pkix::crl::CrlReason;
use pkix::general_name::GeneralName;
use pkix::name::Name;
use pkix::pkcs::Attribute;
use pkix::text;
use pkix::x509::{AlgorithmIdentifier, Certificate, Extension, Version};

fn sample(name: &str) -> Vec<u8> {
    data_file(&format!("ocsp_tsp_pkcs12/{name}"))
}

fn oid(text: &str) -> ObjectIdentifier {
    text.parse().unwrap()
}

/// The values of the attribute `attr_type` in `attributes`, each as DER.
fn attribute_values(attributes: &SetOf<Attribute<'_>>, attr_type: &str) -> Vec<Vec<u8>> {
    let attr_type = oid(attr_type);
    let attribute = attributes
        .iter()
        .find(|attribute| attribute.attr_type == attr_type)
        .unwrap_or_else(|| panic!("no attribute {attr_type}"));
    let values = attribute.attr_values.iter();
    values.map(|value| value.to_der().unwrap()).collect()
}

// --- OCSP, from an EXPLICIT TAGS module ------------------------------------------------------

/// `OCSPRequest ::= SEQUENCE { tbsRequest, optionalSignature [0] EXPLICIT Signature OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct OcspRequest<'a> {
    tbs_request: TbsRequest<'a>,
    #[asn1(context_specific = "0")]
    optional_signature: Option<Any<'a>>,
}

/// `TBSRequest ::= SEQUENCE { version [0] Version DEFAULT v1, requestorName [1] GeneralName
/// OPTIONAL, requestList SEQUENCE OF Request, requestExtensions [2] Extensions OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct TbsRequest<'a> {
    #[asn1(context_specific = "0", default = "Default::default")]
    version: Version,
    #[asn1(context_specific = "1")]
    requestor_name: Option<GeneralName<'a>>,
    request_list: Vec<Request<'a>>,
    #[asn1(context_specific = "2")]
    request_extensions: Option<Vec<Extension<'a>>>,
}

/// `Request ::= SEQUENCE { reqCert CertID, singleRequestExtensions [0] Extensions OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Request<'a> {
    req_cert: CertId<'a>,
    #[asn1(context_specific = "0")]
    single_request_extensions: Option<Vec<Extension<'a>>>,
}

/// `CertID ::= SEQUENCE { hashAlgorithm, issuerNameHash, issuerKeyHash, serialNumber }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct CertId<'a> {
    hash_algorithm: AlgorithmIdentifier<'a>,
    issuer_name_hash: OctetStringRef<'a>,
    issuer_key_hash: OctetStringRef<'a>,
    serial_number: IntRef<'a>,
}

/// `OCSPResponse ::= SEQUENCE { responseStatus, responseBytes [0] EXPLICIT ResponseBytes OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct OcspResponse<'a> {
    response_status: OcspResponseStatus,
    #[asn1(context_specific = "0")]
    response_bytes: Option<ResponseBytes<'a>>,
}

/// `OCSPResponseStatus ::= ENUMERATED`; 4 is unused. A status a newer responder sends is kept.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u8)]
enum OcspResponseStatus {
    Successful = 0,
    MalformedRequest = 1,
    InternalError = 2,
    TryLater = 3,
    SigRequired = 5,
    Unauthorized = 6,
    #[asn1(other = "true")]
    Other(u8),
}

/// `ResponseBytes ::= SEQUENCE { responseType OBJECT IDENTIFIER, response OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct ResponseBytes<'a> {
    response_type: ObjectIdentifier,
    response: OctetStringRef<'a>,
}

/// `BasicOCSPResponse ::= SEQUENCE { tbsResponseData, signatureAlgorithm, signature BIT STRING,
/// certs [0] EXPLICIT SEQUENCE OF Certificate OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct BasicOcspResponse<'a> {
    tbs_response_data: ResponseData<'a>,
    signature_algorithm: AlgorithmIdentifier<'a>,
    signature: BitStringRef<'a>,
    #[asn1(context_specific = "0")]
    certs: Option<Vec<Certificate<'a>>>,
}

/// `ResponseData ::= SEQUENCE { version [0] DEFAULT v1, responderID, producedAt,
/// responses SEQUENCE OF SingleResponse, responseExtensions [1] Extensions OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct ResponseData<'a> {
    #[asn1(context_specific = "0", default = "Default::default")]
    version: Version,
    responder_id: ResponderId<'a>,
    produced_at: GeneralizedTime,
    responses: Vec<SingleResponse<'a>>,
    #[asn1(context_specific = "1")]
    response_extensions: Option<Vec<Extension<'a>>>,
}

/// `ResponderID ::= CHOICE { byName [1] Name, byKey [2] KeyHash }`, explicitly tagged.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum ResponderId<'a> {
    #[asn1(context_specific = "1")]
    ByName(Name<'a>),
    #[asn1(context_specific = "2")]
    ByKey(OctetStringRef<'a>),
}

/// `SingleResponse ::= SEQUENCE { certID, certStatus, thisUpdate GeneralizedTime,
/// nextUpdate [0] EXPLICIT GeneralizedTime OPTIONAL, singleExtensions [1] Extensions OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct SingleResponse<'a> {
    cert_id: CertId<'a>,
    cert_status: CertStatus,
    this_update: GeneralizedTime,
    #[asn1(context_specific = "0")]
    next_update: Option<GeneralizedTime>,
    #[asn1(context_specific = "1")]
    single_extensions: Option<Vec<Extension<'a>>>,
}

/// `CertStatus ::= CHOICE { good [0] IMPLICIT NULL, revoked [1] IMPLICIT RevokedInfo,
/// unknown [2] IMPLICIT UnknownInfo }`, `UnknownInfo ::= NULL`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
enum CertStatus {
    #[asn1(context_specific = "0")]
    Good(Null),
    #[asn1(context_specific = "1")]
    Revoked(RevokedInfo),
    #[asn1(context_specific = "2")]
    Unknown(Null),
}

/// `RevokedInfo ::= SEQUENCE { revocationTime GeneralizedTime,
/// revocationReason [0] EXPLICIT CRLReason OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct RevokedInfo {
    revocation_time: GeneralizedTime,
    #[asn1(context_specific = "0")]
    revocation_reason: Option<CrlReason>,
}

/// The serial number of the responses' statuses, with the status in short: the reason of a
/// revocation on 2024-01-01, or "good" or "unknown".
fn statuses(basic: &BasicOcspResponse<'_>) -> Vec<(String, String)> {
    let revoked_on = GeneralizedTime::from_date_time(DateTime::new(2024, 1, 1, 0, 0, 0).unwrap());
    let responses = basic.tbs_response_data.responses.iter();
    responses
        .map(|response| {
            let status = match &response.cert_status {
                CertStatus::Good(_) => "good".to_owned(),
                CertStatus::Unknown(_) => "unknown".to_owned(),
                CertStatus::Revoked(info) => {
                    assert_eq!(info.revocation_time, revoked_on);
                    format!("{:?}", info.revocation_reason.unwrap())
                }
            };
            (hex(response.cert_id.serial_number.as_bytes()), status)
        })
        .collect()
}

/// A status past the listed ones, from pyasn1 (`tests/data/make_unknown_values.py`).
#[test]
fn ocsp_response_with_an_unlisted_status_round_trips() {
    let der = data_file("unknown_values/ocsp-response-status-9.der");
    let response: OcspResponse = round_trip("status 9", &der);
    assert_eq!(response.response_status, OcspResponseStatus::Other(9));
    assert_eq!(response.response_bytes, None);
}

#[test]
fn ocsp_requests_and_responses_round_trip() {
    let nonce = oid("1.3.6.1.5.5.7.48.1.2");
    for (name, serials, has_nonce) in [
        ("ocsp-request.der", &["1234"][..], false),
        ("ocsp-request-nonce.der", &["1234", "63"][..], true),
    ] {
        let der = sample(name);
        let request: OcspRequest = round_trip(name, &der);
        let tbs = &request.tbs_request;
        let requested: Vec<String> = tbs
            .request_list
            .iter()
            .map(|request| hex(request.req_cert.serial_number.as_bytes()))
            .collect();
        assert_eq!(requested, serials, "{name}");
        let extensions = tbs.request_extensions.iter().flatten();
        let nonces = extensions.filter(|extension| extension.extn_id == nonce);
        assert_eq!(nonces.count() == 1, has_nonce, "{name}");
        assert_eq!(request.optional_signature, None, "{name}");
    }

    for (name, by_name, expected) in [
        ("ocsp-response-good.der", true, &[("1234", "good")][..]),
        (
            "ocsp-response-revoked.der",
            false,
            &[("1234", "KeyCompromise"), ("63", "unknown")][..],
        ),
    ] {
        let der = sample(name);
        let response: OcspResponse = round_trip(name, &der);
        assert_eq!(response.response_status, OcspResponseStatus::Successful);
        let bytes = response.response_bytes.unwrap();
        assert_eq!(bytes.response_type, oid("1.3.6.1.5.5.7.48.1.1"), "{name}");
        let basic: BasicOcspResponse = round_trip(name, bytes.response.as_bytes());
        match &basic.tbs_response_data.responder_id {
            ResponderId::ByName(responder) => {
                assert!(by_name, "{name}");
                assert_eq!(text::name(responder), "CN=Test CA");
            }
            ResponderId::ByKey(key_hash) => {
                assert!(!by_name, "{name}");
                assert_eq!(key_hash.as_bytes().len(), 20, "{name}: a SHA-1 hash");
            }
        }
        let expected: Vec<(String, String)> = expected
            .iter()
            .map(|(serial, status)| (serial.to_string(), status.to_string()))
            .collect();
        assert_eq!(statuses(&basic), expected, "{name}");
        let certs = basic.certs.unwrap();
        assert_eq!(text::name(&certs[0].tbs_certificate.subject), "CN=Test CA");
    }
}

// --- Time stamps, from an IMPLICIT TAGS module -----------------------------------------------

/// `TimeStampReq ::= SEQUENCE { version INTEGER, messageImprint, reqPolicy TSAPolicyId OPTIONAL,
/// nonce INTEGER OPTIONAL, certReq BOOLEAN DEFAULT FALSE, extensions [0] IMPLICIT Extensions
/// OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
struct TimeStampReq<'a> {
    version: u8,
    message_imprint: MessageImprint<'a>,
    req_policy: Option<ObjectIdentifier>,
    nonce: Option<IntRef<'a>>,
    #[asn1(default = "Default::default")]
    cert_req: bool,
    #[asn1(context_specific = "0")]
    extensions: Option<Vec<Extension<'a>>>,
}

/// `MessageImprint ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier, hashedMessage OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct MessageImprint<'a> {
    hash_algorithm: AlgorithmIdentifier<'a>,
    hashed_message: OctetStringRef<'a>,
}

/// `TimeStampResp ::= SEQUENCE { status PKIStatusInfo, timeStampToken ContentInfo OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct TimeStampResp<'a> {
    status: PkiStatusInfo<'a>,
    time_stamp_token: Option<ContentInfo<'a>>,
}

/// `PKIStatusInfo ::= SEQUENCE { status PKIStatus, statusString PKIFreeText OPTIONAL,
/// failInfo PKIFailureInfo OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct PkiStatusInfo<'a> {
    status: u8,
    status_string: Option<Vec<Any<'a>>>,
    fail_info: Option<BitStringRef<'a>>,
}

/// `TSTInfo ::= SEQUENCE { version, policy, messageImprint, serialNumber, genTime,
/// accuracy Accuracy OPTIONAL, ordering BOOLEAN DEFAULT FALSE, nonce INTEGER OPTIONAL,
/// tsa [0] GeneralName OPTIONAL, extensions [1] IMPLICIT Extensions OPTIONAL }`; `tsa` is
/// explicit, as a CHOICE cannot be tagged implicitly.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
struct TstInfo<'a> {
    version: u8,
    policy: ObjectIdentifier,
    message_imprint: MessageImprint<'a>,
    serial_number: IntRef<'a>,
    gen_time: GeneralizedTime,
    accuracy: Option<Accuracy>,
    #[asn1(default = "Default::default")]
    ordering: bool,
    nonce: Option<IntRef<'a>>,
    #[asn1(context_specific = "0", tag_mode = "EXPLICIT")]
    tsa: Option<GeneralName<'a>>,
    #[asn1(context_specific = "1")]
    extensions: Option<Vec<Extension<'a>>>,
}

/// `Accuracy ::= SEQUENCE { seconds INTEGER OPTIONAL, millis [0] INTEGER (1..999) OPTIONAL,
/// micros [1] INTEGER (1..999) OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
struct Accuracy {
    seconds: Option<u32>,
    #[asn1(context_specific = "0")]
    millis: Option<u16>,
    #[asn1(context_specific = "1")]
    micros: Option<u16>,
}

/// `SigningCertificateV2 ::= SEQUENCE { certs SEQUENCE OF ESSCertIDv2,
/// policies SEQUENCE OF PolicyInformation OPTIONAL }` (RFC 5035)
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct SigningCertificateV2<'a> {
    certs: Vec<EssCertIdV2<'a>>,
    policies: Option<Vec<Any<'a>>>,
}

/// `ESSCertIDv2 ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier DEFAULT {algorithm id-sha256},
/// certHash OCTET STRING, issuerSerial IssuerSerial OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct EssCertIdV2<'a> {
    #[asn1(default = "sha256")]
    hash_algorithm: AlgorithmIdentifier<'a>,
    cert_hash: OctetStringRef<'a>,
    issuer_serial: Option<Any<'a>>,
}

fn sha256<'a>() -> AlgorithmIdentifier<'a> {
    AlgorithmIdentifier {
        algorithm: oid("2.16.840.1.101.3.4.2.1"),
        parameters: None,
    }
}

#[test]
fn time_stamp_requests_and_a_response_round_trip() {
    for (name, policy, has_nonce, cert_req) in [
        ("ts-request.der", None, true, true),
        ("ts-request-policy.der", Some("1.2.3.4.1"), false, false),
    ] {
        let der = sample(name);
        let request: TimeStampReq = round_trip(name, &der);
        assert_eq!(request.req_policy, policy.map(oid), "{name}");
        assert_eq!(request.nonce.is_some(), has_nonce, "{name}");
        assert_eq!(request.cert_req, cert_req, "{name}");
        let imprint = &request.message_imprint;
        assert_eq!(imprint.hash_algorithm.algorithm, sha256().algorithm);
        assert_eq!(imprint.hashed_message.as_bytes().len(), 32, "{name}");
    }

    let name = "ts-response.der";
    let der = sample(name);
    let response: TimeStampResp = round_trip(name, &der);
    assert_eq!(response.status.status, 0, "granted");
    let token = response.time_stamp_token.unwrap();
    let content = token.content.to_der().unwrap();
    let signed: SignedData = round_trip("SignedData", &content);
    let encapsulated = &signed.encap_content_info;
    assert_eq!(
        encapsulated.e_content_type,
        oid("1.2.840.113549.1.9.16.1.4")
    );
    let info: TstInfo = round_trip(
        "TSTInfo",
        encapsulated.e_content.as_ref().unwrap().as_bytes(),
    );
    let accuracy = Accuracy {
        seconds: Some(1),
        millis: Some(500),
        micros: Some(100),
    };
    assert_eq!(info.accuracy, Some(accuracy));
    assert!(info.ordering);
    assert_eq!(info.policy, oid("1.2.3.4.1"));
    let Some(GeneralName::DirectoryName(tsa)) = &info.tsa else {
        panic!("the TSA names itself by its subject: {:?}", info.tsa);
    };
    assert_eq!(text::name(tsa), "CN=TSA");

    let signer = signed.signer_infos.iter().next().unwrap();
    let attributes = signer.signed_attrs.as_ref().unwrap();
    let values = attribute_values(attributes, "1.2.840.113549.1.9.16.2.47");
    let signing: SigningCertificateV2 = round_trip("SigningCertificateV2", &values[0]);
    let id = &signing.certs[0];
    assert_eq!(id.hash_algorithm, sha256(), "the DEFAULT, left out");
    assert_eq!(id.cert_hash.as_bytes().len(), 32);
}

// --- PKCS#12, from IMPLICIT TAGS modules ------------------------------------------------------

/// `PFX ::= SEQUENCE { version INTEGER {v3(3)}, authSafe ContentInfo, macData MacData OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Pfx<'a> {
    version: u8,
    auth_safe: ContentInfo<'a>,
    mac_data: Option<MacData<'a>>,
}

/// `MacData ::= SEQUENCE { mac DigestInfo, macSalt OCTET STRING, iterations INTEGER DEFAULT 1 }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct MacData<'a> {
    mac: DigestInfo<'a>,
    mac_salt: OctetStringRef<'a>,
    #[asn1(default = "one")]
    iterations: u32,
}

fn one() -> u32 {
    1
}

/// `DigestInfo ::= SEQUENCE { digestAlgorithm AlgorithmIdentifier, digest OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct DigestInfo<'a> {
    digest_algorithm: AlgorithmIdentifier<'a>,
    digest: OctetStringRef<'a>,
}

/// `EncryptedData ::= SEQUENCE { version, encryptedContentInfo }` (RFC 5652)
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct EncryptedData<'a> {
    version: u8,
    encrypted_content_info: EncryptedContentInfo<'a>,
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    unprotected_attrs: Option<SetOf<Attribute<'a>>>,
}

/// `EncryptedContentInfo ::= SEQUENCE { contentType, contentEncryptionAlgorithm,
/// encryptedContent [0] IMPLICIT OCTET STRING OPTIONAL }`, the ciphertext owned.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
struct EncryptedContentInfo<'a> {
    content_type: ObjectIdentifier,
    content_encryption_algorithm: AlgorithmIdentifier<'a>,
    #[asn1(context_specific = "0", type = "OCTET STRING")]
    encrypted_content: Option<Vec<u8>>,
}

/// `SafeBag ::= SEQUENCE { bagId, bagValue [0] EXPLICIT ANY, bagAttributes SET OF PKCS12Attribute
/// OPTIONAL }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct SafeBag<'a> {
    bag_id: ObjectIdentifier,
    #[asn1(context_specific = "0")]
    bag_value: Any<'a>,
    bag_attributes: Option<SetOf<Attribute<'a>>>,
}

/// `EncryptedPrivateKeyInfo ::= SEQUENCE { encryptionAlgorithm, encryptedData OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct EncryptedPrivateKeyInfo<'a> {
    encryption_algorithm: AlgorithmIdentifier<'a>,
    encrypted_data: OctetStringRef<'a>,
}

/// `PBES2-params ::= SEQUENCE { keyDerivationFunc, encryptionScheme }` (RFC 8018)
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Pbes2Params<'a> {
    key_derivation_func: AlgorithmIdentifier<'a>,
    encryption_scheme: AlgorithmIdentifier<'a>,
}

/// `PBKDF2-params ::= SEQUENCE { salt CHOICE { specified OCTET STRING, otherSource
/// AlgorithmIdentifier }, iterationCount INTEGER, keyLength INTEGER OPTIONAL,
/// prf AlgorithmIdentifier DEFAULT algid-hmacWithSHA1 }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
struct Pbkdf2Params<'a> {
    salt: Pbkdf2Salt<'a>,
    iteration_count: u32,
    key_length: Option<u32>,
    #[asn1(default = "hmac_with_sha1")]
    prf: AlgorithmIdentifier<'a>,
}

#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum Pbkdf2Salt<'a> {
    Specified(OctetStringRef<'a>),
    OtherSource(AlgorithmIdentifier<'a>),
}

fn hmac_with_sha1<'a>() -> AlgorithmIdentifier<'a> {
    AlgorithmIdentifier {
        algorithm: oid("1.2.840.113549.2.7"),
        parameters: Some(Any::new(quarn::Tag::Null, &[]).unwrap()),
    }
}

/// The iteration count and PRF of a PBES2 algorithm's key derivation.
fn key_derivation(name: &str, algorithm: &AlgorithmIdentifier<'_>) -> (u32, ObjectIdentifier) {
    assert_eq!(algorithm.algorithm, oid("1.2.840.113549.1.5.13"), "{name}");
    let pbes2 = algorithm.parameters.as_ref().unwrap().to_der().unwrap();
    let pbes2: Pbes2Params = round_trip(name, &pbes2);
    let derivation = &pbes2.key_derivation_func;
    assert_eq!(derivation.algorithm, oid("1.2.840.113549.1.5.12"), "{name}");
    let pbkdf2 = derivation.parameters.as_ref().unwrap().to_der().unwrap();
    let pbkdf2: Pbkdf2Params = round_trip(name, &pbkdf2);
    assert!(matches!(pbkdf2.salt, Pbkdf2Salt::Specified(_)), "{name}");
    (pbkdf2.iteration_count, pbkdf2.prf.algorithm)
}

#[test]
fn a_pkcs12_file_round_trips_down_to_its_bag_names() {
    let name = "pkcs12-leaf.der";
    let der = sample(name);
    let pfx: Pfx = round_trip(name, &der);
    assert_eq!(pfx.version, 3);
    let mac = pfx.mac_data.unwrap();
    assert_eq!(
        (mac.iterations, mac.mac.digest.as_bytes().len()),
        (2048, 32)
    );

    let data = oid("1.2.840.113549.1.7.1");
    assert_eq!(pfx.auth_safe.content_type, data);
    let safe: OctetStringRef = pfx.auth_safe.content.decode_as().unwrap();
    let contents: Vec<ContentInfo> = round_trip("AuthenticatedSafe", safe.as_bytes());
    let hmac_with_sha256 = oid("1.2.840.113549.2.9");
    let (mut encrypted, mut names) = (0, Vec::new());
    for content in &contents {
        if content.content_type == oid("1.2.840.113549.1.7.6") {
            let der = content.content.to_der().unwrap();
            let data: EncryptedData = round_trip("EncryptedData", &der);
            let info = &data.encrypted_content_info;
            let derivation = key_derivation("certificate bag", &info.content_encryption_algorithm);
            assert_eq!(derivation, (2048, hmac_with_sha256.clone()));
            assert!(
                info.encrypted_content.as_ref().unwrap().len() > 300,
                "a certificate"
            );
            encrypted += 1;
            continue;
        }
        assert_eq!(content.content_type, data);
        let safe_contents: OctetStringRef = content.content.decode_as().unwrap();
        let bags: Vec<SafeBag> = round_trip("SafeContents", safe_contents.as_bytes());
        for bag in &bags {
            assert_eq!(
                bag.bag_id,
                oid("1.2.840.113549.1.12.10.1.2"),
                "a shrouded key"
            );
            let key = bag.bag_value.to_der().unwrap();
            let key: EncryptedPrivateKeyInfo = round_trip("key bag", &key);
            let derivation = key_derivation("key bag", &key.encryption_algorithm);
            assert_eq!(derivation, (2048, hmac_with_sha256.clone()));
            let attributes = bag.bag_attributes.as_ref().unwrap();
            for value in attribute_values(attributes, "1.2.840.113549.1.9.20") {
                names.push(round_trip::<BmpString>("friendlyName", &value).to_string());
            }
        }
    }
    assert_eq!((encrypted, names), (1, vec!["Leaf Ä".to_owned()]));
}

// --- The same files through the types that quarn-asn1 writes ---------------------------------

/// Both requests, with the serial numbers asked about and whether a nonce extension came along,
/// as the hand-written types read them.
#[test]
fn generated_ocsp_types_read_the_requests_as_the_hand_written_ones() {
    use generated::ocsp_2013_88::{self as ocsp, OcspRequest as Generated};
    for (name, serials, has_nonce) in [
        ("ocsp-request.der", &["1234"][..], false),
        ("ocsp-request-nonce.der", &["1234", "63"][..], true),
    ] {
        let der = sample(name);
        let generated: Generated = round_trip(name, &der);
        let hand_written: OcspRequest = round_trip(name, &der);
        let tbs = &generated.tbs_request;
        let requests = tbs.request_list.iter();
        let requested: Vec<String> = requests
            .map(|request| hex(request.req_cert.serial_number.as_bytes()))
            .collect();
        assert_eq!(requested, serials, "{name}");
        let extensions = tbs.request_extensions.iter().flatten();
        let nonces = extensions.filter(|extension| extension.extn_id == ocsp::ID_PKIX_OCSP_NONCE);
        assert_eq!(nonces.count() == 1, has_nonce, "{name}");
        assert!(generated.optional_signature.is_none(), "{name}");
        assert_eq!(
            hand_written.tbs_request.request_list.len(),
            serials.len(),
            "{name}"
        );
    }
}

/// Both responses, down to the statuses of the certificates and the responder's identity; and a
/// status that the module does not list.
#[test]
fn generated_ocsp_types_read_the_responses_as_the_hand_written_ones() {
    use generated::ocsp_2013_88::{
        self as ocsp, BasicOcspResponse as Basic, CertStatus as Status, OcspResponse as Generated,
        OcspResponseStatus as ResponseStatus, ResponderId as Responder,
    };
    for name in ["ocsp-response-good.der", "ocsp-response-revoked.der"] {
        let der = sample(name);
        let generated: Generated = round_trip(name, &der);
        let hand_written: OcspResponse = round_trip(name, &der);
        assert_eq!(
            generated.response_status,
            ResponseStatus::Successful,
            "{name}"
        );
        let bytes = generated.response_bytes.unwrap();
        assert_eq!(bytes.response_type, ocsp::ID_PKIX_OCSP_BASIC, "{name}");
        let basic: Basic = round_trip(name, bytes.response.as_bytes());
        let hand_written = hand_written.response_bytes.unwrap();
        let hand_written: BasicOcspResponse = round_trip(name, hand_written.response.as_bytes());
        let by_name = matches!(basic.tbs_response_data.responder_id, Responder::ByName(_));
        let hand_written_by_name = matches!(
            hand_written.tbs_response_data.responder_id,
            ResponderId::ByName(_)
        );
        assert_eq!(by_name, hand_written_by_name, "{name}");
        let statuses: Vec<(String, String)> = basic
            .tbs_response_data
            .responses
            .iter()
            .map(|response| {
                let status = match &response.cert_status {
                    Status::Good(_) => "good".to_owned(),
                    Status::Unknown(_) => "unknown".to_owned(),
                    Status::Revoked(info) => format!("{:?}", info.revocation_reason.unwrap()),
                };
                (hex(response.cert_id.serial_number.as_bytes()), status)
            })
            .collect();
        assert_eq!(statuses, self::statuses(&hand_written), "{name}");
    }
    // The module's ENUMERATED has no extension marker, so a status it does not list is an error,
    // where the hand-written type chose to keep it.
    let der = data_file("unknown_values/ocsp-response-status-9.der");
    assert!(Generated::from_der(&der).is_err());
}

/// Both requests, and the response down to its token's TSTInfo, which the signed content holds,
/// and the signing certificate attribute of the token's signer.
#[test]
fn generated_time_stamp_types_read_the_files_as_the_hand_written_ones() {
    use generated::cryptographic_message_syntax2004::{self as cms, SignedData as Signed};
    use generated::extended_security_services_2006 as ess;
    use generated::pkix1_implicit88::GeneralName as Name;
    use generated::pkixtsp::{
        self as tsp, PkiStatus, TimeStampReq as Request, TimeStampResp as Response, TstInfo as Info,
    };
    for name in ["ts-request.der", "ts-request-policy.der"] {
        let der = sample(name);
        let generated: Request = round_trip(name, &der);
        let hand_written: TimeStampReq = round_trip(name, &der);
        assert_eq!(generated.req_policy, hand_written.req_policy, "{name}");
        assert_eq!(
            generated.nonce.is_some(),
            hand_written.nonce.is_some(),
            "{name}"
        );
        assert_eq!(generated.cert_req, hand_written.cert_req, "{name}");
        assert_eq!(
            generated.message_imprint.hashed_message.as_bytes(),
            hand_written.message_imprint.hashed_message.as_bytes(),
            "{name}"
        );
    }

    let name = "ts-response.der";
    let der = sample(name);
    let response: Response = round_trip(name, &der);
    let _: TimeStampResp = round_trip(name, &der);
    assert_eq!(response.status.status, PkiStatus::Granted);
    let token = response.time_stamp_token.unwrap();
    assert_eq!(token.content_type, cms::ID_SIGNED_DATA);
    let signed: Signed = token.content.decode_as().unwrap();
    assert_eq!(signed.to_der().unwrap(), token.content.to_der().unwrap());
    let encapsulated = &signed.encap_content_info;
    assert_eq!(encapsulated.e_content_type, tsp::ID_CT_TST_INFO);
    let content = encapsulated.e_content.as_ref().unwrap().as_bytes();
    let info: Info = round_trip("TSTInfo", content);
    let hand_written: TstInfo = round_trip("TSTInfo", content);
    let accuracy = info.accuracy.as_ref().unwrap();
    let seconds = accuracy.seconds.as_ref().map(IntRef::as_bytes);
    assert_eq!(seconds, Some(&[1][..]));
    assert_eq!((accuracy.millis, accuracy.micros), (Some(500), Some(100)));
    assert_eq!(info.ordering, hand_written.ordering);
    assert_eq!(info.gen_time, hand_written.gen_time);
    assert_eq!(
        info.serial_number.as_bytes(),
        hand_written.serial_number.as_bytes()
    );
    let Some(Name::DirectoryName(_)) = &info.tsa else {
        panic!("the TSA names itself by its subject: {:?}", info.tsa);
    };

    // The signer's certificate, bound to the signature by its hash in a signed attribute.
    let signer = signed.signer_infos.iter().next().unwrap();
    let attributes = signer.signed_attrs.as_ref().unwrap();
    let signing = attributes
        .iter()
        .find(|attribute| attribute.attr_type == ess::ID_AA_SIGNING_CERTIFICATE_V2)
        .expect("openssl names its signing certificate");
    assert!(!attributes
        .iter()
        .any(|attribute| attribute.attr_type == ess::ID_AA_SIGNING_CERTIFICATE));
    let values: Vec<_> = signing.attr_values.iter().collect();
    let [value] = values[..] else {
        panic!("one value: {values:?}");
    };
    let value = value.to_der().unwrap();
    let generated: ess::SigningCertificateV2 = round_trip("SigningCertificateV2", &value);
    let hand_written: SigningCertificateV2 = round_trip("SigningCertificateV2", &value);
    let [id] = &generated.certs[..] else {
        panic!("the TSA's certificate alone: {:?}", generated.certs);
    };
    assert_eq!(
        id.hash_algorithm.algorithm,
        sha256().algorithm,
        "the DEFAULT, left out"
    );
    assert_eq!(id.hash_algorithm.parameters, None);
    assert_eq!(
        id.cert_hash.as_bytes(),
        hand_written.certs[0].cert_hash.as_bytes()
    );
    assert_eq!(id.cert_hash.as_bytes().len(), 32);
    assert!(id.issuer_serial.is_none() && generated.policies.is_none());
}

/// The PKCS#12 file down to its bags: one encrypted safe, and a shrouded key named by its
/// friendlyName, as the hand-written types read it.
#[test]
fn generated_pkcs12_types_read_the_file_as_the_hand_written_ones() {
    use generated::cryptographic_message_syntax2004::{self as cms, EncryptedData as Encrypted};
    use generated::pkcs_12::{AuthenticatedSafe, Pfx as Generated, PfxVersion, SafeContents};
    use generated::pkcs_8::EncryptedPrivateKeyInfo as ShroudedKey;
    use generated::pkcs_9::PKCS_9_AT_FRIENDLY_NAME;
    use quarn::asn1::OctetString;
    let name = "pkcs12-leaf.der";
    let der = sample(name);
    let pfx: Generated = round_trip(name, &der);
    let hand_written: Pfx = round_trip(name, &der);
    assert_eq!(pfx.version, PfxVersion::V3);
    let mac = pfx.mac_data.as_ref().unwrap();
    let hand_written_mac = hand_written.mac_data.as_ref().unwrap();
    // 2048 iterations.
    assert_eq!(mac.iterations.as_bytes(), [0x08, 0x00]);
    assert_eq!(hand_written_mac.iterations, 2048);
    assert_eq!(
        mac.mac.digest.as_bytes(),
        hand_written_mac.mac.digest.as_bytes()
    );

    assert_eq!(pfx.auth_safe.content_type, cms::ID_DATA);
    let safe: OctetString = pfx.auth_safe.content.decode_as().unwrap();
    let contents: AuthenticatedSafe = round_trip("AuthenticatedSafe", safe.as_bytes());
    let (mut encrypted, mut names) = (0, Vec::new());
    for content in &contents {
        if content.content_type == cms::ID_ENCRYPTED_DATA {
            let _: Encrypted = content.content.decode_as().unwrap();
            encrypted += 1;
            continue;
        }
        let safe_contents: OctetString = content.content.decode_as().unwrap();
        let bags: SafeContents = round_trip("SafeContents", safe_contents.as_bytes());
        for bag in &bags {
            let key = bag.bag_value.to_der().unwrap();
            let _: ShroudedKey = round_trip("key bag", &key);
            let attributes = bag.bag_attributes.iter().flatten();
            let friendly =
                attributes.filter(|attribute| attribute.attr_id == PKCS_9_AT_FRIENDLY_NAME);
            for value in friendly.flat_map(|attribute| attribute.attr_values.iter()) {
                let value = value.to_der().unwrap();
                names.push(round_trip::<BmpString>("friendlyName", &value).to_string());
            }
        }
    }
    assert_eq!((encrypted, names), (1, vec!["Leaf Ä".to_owned()]));
}
