//! DER that openssl wrote: `data/mixed.der` from `openssl asn1parse -genconf data/mixed.cnf`, an
//! EC certificate from `openssl req -x509`, and an RSA key from `openssl genpkey`.

use std::time::{Duration, SystemTime};

use quarn::asn1::{
    Any, BitStringRef, ContextSpecific, GeneralizedTime, Ia5StringRef, IntRef, Null,
    ObjectIdentifier, OctetStringRef, PrintableStringRef, SetOf, TeletexStringRef, UintRef,
    UtcTime, Utf8StringRef,
};
use quarn::{Decode, Encode, Reader, SliceReader, Tag, TagMode, TagNumber};

const MIXED: &[u8] = include_bytes!("data/mixed.der");
const CERTIFICATE: &[u8] = include_bytes!("data/cert_ec.der");
const RSA_KEY: &[u8] = include_bytes!("data/key_rsa.der");

/// Re-encodes `der` by taking every constructed value apart into its elements and putting it
/// back together, so that each header of the tree goes through the decoder and the encoder.
fn rebuild(der: &[u8]) -> Vec<u8> {
    let any = Any::from_der(der).unwrap();
    if !any.tag().is_constructed() {
        return any.to_der().unwrap();
    }
    let mut reader = SliceReader::new(any.value()).unwrap();
    let mut content = Vec::new();
    while !reader.is_finished() {
        let element: Any = reader.decode().unwrap();
        content.extend(rebuild(&element.to_der().unwrap()));
    }
    Any::new(any.tag(), &content).unwrap().to_der().unwrap()
}

/// Decodes `element` as a `T` and checks that it encodes back to the same bytes.
fn typed<'a, T>(element: &Any<'a>) -> T
where
    T: quarn::DecodeValue<'a> + quarn::FixedTag + Encode,
{
    let value: T = element.decode_as().unwrap();
    assert_eq!(value.to_der().unwrap(), element.to_der().unwrap());
    value
}

#[test]
fn every_universal_type_of_the_generated_sequence() {
    let elements = Vec::<Any>::from_der(MIXED).unwrap();
    assert_eq!(elements.to_der().unwrap(), MIXED);
    let mut elements = elements.iter();
    let mut next = || elements.next().unwrap();
    assert!(typed::<bool>(next()));
    assert!(!typed::<bool>(next()));
    assert_eq!(typed::<u8>(next()), 127);
    assert_eq!(typed::<i16>(next()), 128);
    assert_eq!(typed::<i64>(next()), -129);
    let big = typed::<UintRef>(next());
    assert_eq!(big.as_bytes(), (1..=16).collect::<Vec<u8>>());
    assert_eq!(typed::<IntRef>(next()).as_bytes(), [0]);
    assert_eq!(typed::<Null>(next()), Null);
    assert_eq!(
        typed::<ObjectIdentifier>(next()).to_string(),
        "1.2.840.113549.1.1.11"
    );
    assert_eq!(typed::<ObjectIdentifier>(next()).to_string(), "2.999.3");
    assert_eq!(
        typed::<OctetStringRef>(next()).as_bytes(),
        [0xde, 0xad, 0xbe, 0xef]
    );
    let bits = typed::<BitStringRef>(next());
    assert_eq!(
        (bits.unused_bits(), bits.raw_bytes()),
        (0, &[0xa5, 0xc0][..])
    );
    assert_eq!(typed::<Utf8StringRef>(next()).as_str(), "grüß");
    assert_eq!(typed::<PrintableStringRef>(next()).as_str(), "Example Org");
    assert_eq!(typed::<Ia5StringRef>(next()).as_str(), "user@example.org");
    assert_eq!(typed::<TeletexStringRef>(next()).as_str(), "Teletex");
    let utc = typed::<UtcTime>(next());
    let generalized = typed::<GeneralizedTime>(next());
    let span = SystemTime::try_from(generalized)
        .unwrap()
        .duration_since(SystemTime::try_from(utc).unwrap())
        .unwrap();
    assert_eq!(span, Duration::from_secs(25 * 365 * 86_400 + 6 * 86_400));
    let enumerated = next();
    assert_eq!(enumerated.tag(), Tag::Enumerated);
    assert_eq!(
        <u32 as quarn::DecodeValue>::decode_value(
            &mut SliceReader::new(enumerated.value()).unwrap(),
            enumerated.header().unwrap(),
        )
        .unwrap(),
        8
    );
    let explicit = ContextSpecific::<u8>::from_der(&next().to_der().unwrap()).unwrap();
    assert_eq!((explicit.tag_number, explicit.value), (TagNumber::N0, 5));
    let implicit_der = next().to_der().unwrap();
    let implicit = ContextSpecific::<u8>::decode_implicit(
        &mut SliceReader::new(&implicit_der).unwrap(),
        TagNumber::N1,
    )
    .unwrap()
    .unwrap();
    assert_eq!((implicit.tag_mode, implicit.value), (TagMode::Implicit, 5));
    assert_eq!(typed::<SetOf<u8>>(next()).as_slice(), [1, 2, 3]);
    assert_eq!(typed::<Vec<u8>>(next()), [1, 2]);
    assert!(elements.next().is_none());
}

#[test]
fn certificate_rebuilds_byte_for_byte() {
    assert_eq!(rebuild(CERTIFICATE), CERTIFICATE);
    assert_eq!(rebuild(RSA_KEY), RSA_KEY);
    assert_eq!(rebuild(MIXED), MIXED);
}

#[test]
fn certificate_fields_decode_as_their_types() {
    let [tbs, algorithm, signature]: [Any; 3] = Vec::<Any>::from_der(CERTIFICATE)
        .unwrap()
        .try_into()
        .unwrap();
    assert!(typed::<BitStringRef>(&signature).bit_len() > 0);
    let algorithm = typed::<Vec<Any>>(&algorithm);
    assert_eq!(
        typed::<ObjectIdentifier>(&algorithm[0]).to_string(),
        "1.2.840.10045.4.3.2"
    );

    let tbs_der = tbs.to_der().unwrap();
    let tbs = Any::from_der(&tbs_der).unwrap();
    let mut reader = SliceReader::new(tbs.value()).unwrap();
    let version: ContextSpecific<u8> = reader.decode().unwrap();
    assert_eq!((version.tag_number, version.value), (TagNumber::N0, 2));
    let serial: UintRef = reader.decode().unwrap();
    assert_eq!(
        serial.as_bytes(),
        [0xc0, 0xff, 0xee, 0x12, 0x34, 0x56, 0x78, 0x90]
    );
    let _signature: Vec<Any> = reader.decode().unwrap();
    let issuer: Vec<SetOf<Vec<Any>>> = reader.decode().unwrap();
    let attributes: Vec<String> = issuer
        .iter()
        .flat_map(|set| set.iter())
        .map(|pair| {
            let oid: ObjectIdentifier = pair[0].decode_as().unwrap();
            let text = match pair[1].tag() {
                Tag::PrintableString => pair[1]
                    .decode_as::<PrintableStringRef>()
                    .unwrap()
                    .to_string(),
                _ => pair[1].decode_as::<Utf8StringRef>().unwrap().to_string(),
            };
            format!("{oid}={text}")
        })
        .collect();
    assert_eq!(
        attributes,
        ["2.5.4.6=DE", "2.5.4.10=Example Org", "2.5.4.3=quarn test"]
    );
    let validity: Vec<UtcTime> = reader.decode().unwrap();
    let not_before = SystemTime::try_from(validity[0]).unwrap();
    let not_after = SystemTime::try_from(validity[1]).unwrap();
    assert_eq!(
        not_after.duration_since(not_before).unwrap(),
        Duration::from_secs(3650 * 86_400)
    );
    let subject: Vec<SetOf<Vec<Any>>> = reader.decode().unwrap();
    assert_eq!(subject, issuer);
    let key_info: Vec<Any> = reader.decode().unwrap();
    assert_eq!(typed::<BitStringRef>(&key_info[1]).raw_bytes().len(), 65);

    let extensions = ContextSpecific::<Vec<Vec<Any>>>::decode_explicit(&mut reader, TagNumber::N3)
        .unwrap()
        .unwrap()
        .value;
    assert!(reader.is_finished());
    let critical: Vec<bool> = extensions
        .iter()
        .map(|extension| extension.len() == 3 && typed::<bool>(&extension[1]))
        .collect();
    assert_eq!(critical, [false, false, true, false]);
    let names = typed::<OctetStringRef>(extensions[3].last().unwrap());
    let names = Vec::<Any>::from_der(names.as_bytes()).unwrap();
    let dns = names[0];
    assert_eq!(
        dns.tag(),
        Tag::ContextSpecific {
            constructed: false,
            number: TagNumber::N2
        }
    );
    assert_eq!(
        Ia5StringRef::new(std::str::from_utf8(dns.value()).unwrap())
            .unwrap()
            .as_str(),
        "example.org"
    );
}

#[test]
fn rsa_key_integers_are_unsigned_and_minimal() {
    let integers = Vec::<UintRef>::from_der(RSA_KEY).unwrap();
    assert_eq!(integers.len(), 9);
    assert_eq!(integers[0].as_bytes(), [0]);
    assert_eq!(integers[1].as_bytes().len(), 128);
    assert_eq!(integers[2].as_bytes(), [0x01, 0x00, 0x01]);
    assert_eq!(integers.to_der().unwrap(), RSA_KEY);
    let exponent_der = integers[2].to_der().unwrap();
    assert_eq!(u32::from_der(&exponent_der).unwrap(), 65_537);
}
