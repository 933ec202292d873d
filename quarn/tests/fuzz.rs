//! Random and mutated DER through the decoders: nothing may panic, and whatever is accepted must
//! encode back to exactly the input, since DER has one encoding per value. The same inputs, and
//! BER made of them, through the BER decoder: whatever DER accepts BER accepts as the same value,
//! and whatever BER accepts encodes to DER that decodes to the same value.

use quarn::asn1::OctetString;
use quarn::asn1::{
    Any, Application, BitStringRef, BmpString, ContextSpecific, GeneralStringRef, GeneralizedTime,
    Ia5StringRef, IntRef, Null, NumericStringRef, ObjectIdentifier, OctetStringRef, OwnedAny,
    PrintableStringRef, Private, SetOf, TeletexStringRef, UintRef, UniversalString, UtcTime,
    Utf8StringRef, VideotexStringRef, VisibleStringRef,
};
use quarn::{Decode, Encode, Reader, SliceReader, Tag, TagNumber};
use quarn_derive::Choice;

const SEEDS: [&[u8]; 3] = [
    include_bytes!("data/mixed.der"),
    include_bytes!("data/cert_ec.der"),
    include_bytes!("data/key_rsa.der"),
];

/// SplitMix64: small, fast, and the same sequence on every run.
struct Rng(u64);

impl Rng {
    fn next(&mut self) -> u64 {
        self.0 = self.0.wrapping_add(0x9e37_79b9_7f4a_7c15);
        let mut z = self.0;
        z = (z ^ (z >> 30)).wrapping_mul(0xbf58_476d_1ce4_e5b9);
        z = (z ^ (z >> 27)).wrapping_mul(0x94d0_49bb_1331_11eb);
        z ^ (z >> 31)
    }

    fn below(&mut self, bound: usize) -> usize {
        (self.next() % bound as u64) as usize
    }

    fn byte(&mut self) -> u8 {
        self.next() as u8
    }
}

/// Bytes that DER decoders find interesting: tag and length octets at their edges.
const SPECIAL: [u8; 12] = [
    0x00, 0x01, 0x1f, 0x30, 0x31, 0x7f, 0x80, 0x81, 0x84, 0xa0, 0xbf, 0xff,
];

fn mutate(rng: &mut Rng, input: &[u8]) -> Vec<u8> {
    let mut bytes = input.to_vec();
    for _ in 0..=rng.below(4) {
        let at = rng.below(bytes.len().max(1));
        match rng.below(7) {
            0 if !bytes.is_empty() => bytes[at] ^= 1 << rng.below(8),
            1 if !bytes.is_empty() => bytes[at] = SPECIAL[rng.below(SPECIAL.len())],
            2 if !bytes.is_empty() => bytes[at] = rng.byte(),
            3 => bytes.insert(at.min(bytes.len()), rng.byte()),
            4 if !bytes.is_empty() => {
                bytes.remove(at);
            }
            5 => bytes.truncate(at),
            _ if !bytes.is_empty() => {
                let len = rng.below(8).min(bytes.len() - at);
                let copy = bytes[at..at + len].to_vec();
                let to = rng.below(bytes.len());
                bytes.splice(to..to, copy);
            }
            _ => bytes.push(rng.byte()),
        }
    }
    bytes
}

/// Decodes `der` as `T`; if that succeeds, the encoding must give `der` back, and BER rules
/// must give the same value.
fn check<'a, T: Decode<'a> + Encode + PartialEq + std::fmt::Debug>(der: &'a [u8]) {
    if let Ok(value) = T::from_der(der) {
        let name = std::any::type_name::<T>();
        assert_eq!(
            value.to_der().unwrap(),
            der,
            "{name} accepted input it cannot reproduce"
        );
        assert_eq!(
            T::from_ber(der).as_ref(),
            Ok(&value),
            "{name}: BER differs from DER"
        );
    }
}

/// Walks a decoded tree, decoding every primitive element as the type its tag names.
fn check_tree(der: &[u8]) {
    let Ok(any) = Any::from_der(der) else { return };
    if !any.tag().is_constructed() {
        return check_as_tagged(der, any.tag());
    }
    let Ok(mut reader) = SliceReader::new(any.value()) else {
        return;
    };
    while let Ok(element) = reader.decode::<Any>() {
        check_tree(&element.to_der().unwrap());
    }
}

fn check_as_tagged(der: &[u8], tag: Tag) {
    match tag {
        Tag::Boolean => check::<bool>(der),
        Tag::Integer => check::<IntRef>(der),
        Tag::BitString => check::<BitStringRef>(der),
        Tag::Null => check::<Null>(der),
        Tag::ObjectIdentifier => check::<ObjectIdentifier>(der),
        Tag::Utf8String => check::<Utf8StringRef>(der),
        Tag::PrintableString => check::<PrintableStringRef>(der),
        Tag::Ia5String => check::<Ia5StringRef>(der),
        Tag::BmpString => check::<BmpString>(der),
        Tag::UniversalString => check::<UniversalString>(der),
        Tag::UtcTime => check::<UtcTime>(der),
        Tag::GeneralizedTime => check::<GeneralizedTime>(der),
        _ => {}
    }
}

/// By DER an `OwnedAny` reads what an `Any` reads, and fails where it fails.
fn check_owned_any_as_any(der: &[u8]) {
    assert_eq!(
        OwnedAny::from_der(der).map(|any| any.to_der().unwrap()),
        Any::from_der(der).map(|any| any.to_der().unwrap()),
        "{der:02x?}"
    );
}

/// Whatever `from_ber` accepts as an `OwnedAny` encodes to DER at every level, which reads back
/// by BER as the same value.
fn check_owned_any_ber(ber: &[u8]) {
    let Ok(value) = OwnedAny::from_ber(ber) else {
        return;
    };
    let der = value.to_der().unwrap();
    assert_der_at_every_level(&der);
    assert_eq!(
        OwnedAny::from_ber(&der).as_ref(),
        Ok(&value),
        "{ber:02x?} to {der:02x?}"
    );
}

/// Every constructed level of `der` holds values that DER reads, and every primitive value of a
/// type whose BER and DER forms differ is in its DER form where BER reads it.
fn assert_der_at_every_level(der: &[u8]) {
    let any = Any::from_der(der).unwrap_or_else(|err| panic!("{err} in {der:02x?}"));
    if !any.tag().is_constructed() {
        let in_der_form = match any.tag() {
            Tag::Boolean => in_der_form_if_ber::<bool>(der),
            Tag::BitString => in_der_form_if_ber::<BitStringRef<'_>>(der),
            Tag::UtcTime => in_der_form_if_ber::<UtcTime>(der),
            Tag::GeneralizedTime => in_der_form_if_ber::<GeneralizedTime>(der),
            _ => true,
        };
        return assert!(in_der_form, "{der:02x?}");
    }
    let mut reader = SliceReader::new(any.value()).unwrap();
    while !reader.is_finished() {
        let element = reader
            .decode::<Any>()
            .unwrap_or_else(|err| panic!("{err} in {der:02x?}"));
        assert_der_at_every_level(&element.to_der().unwrap());
    }
}

/// Whether `der`, if BER reads it as a `T`, is a `T` in its DER form.
fn in_der_form_if_ber<'a, T: Decode<'a>>(der: &'a [u8]) -> bool {
    T::from_ber(der).is_err() || T::from_der(der).is_ok()
}

fn check_all(der: &[u8]) {
    check_owned_any_as_any(der);
    check_owned_any_ber(der);
    check::<Any>(der);
    check::<Vec<Any>>(der);
    check::<Vec<Vec<Any>>>(der);
    check::<SetOf<Any>>(der);
    check::<Vec<SetOf<Vec<Any>>>>(der);
    check::<ContextSpecific<Any>>(der);
    check::<Application<Any>>(der);
    check::<Private<Vec<Any>>>(der);
    check::<Option<Any>>(der);
    check::<bool>(der);
    check::<Null>(der);
    check::<u8>(der);
    check::<u16>(der);
    check::<u32>(der);
    check::<u64>(der);
    check::<i8>(der);
    check::<i32>(der);
    check::<i64>(der);
    check::<IntRef>(der);
    check::<UintRef>(der);
    check::<Vec<UintRef>>(der);
    check::<ObjectIdentifier>(der);
    check::<BitStringRef>(der);
    check::<OctetStringRef>(der);
    check::<Utf8StringRef>(der);
    check::<PrintableStringRef>(der);
    check::<Ia5StringRef>(der);
    check::<TeletexStringRef>(der);
    check::<VideotexStringRef>(der);
    check::<VisibleStringRef>(der);
    check::<NumericStringRef>(der);
    check::<GeneralStringRef>(der);
    check::<BmpString>(der);
    check::<UniversalString>(der);
    check::<String>(der);
    check::<UtcTime>(der);
    check::<GeneralizedTime>(der);
    check_tree(der);
    let Ok(mut reader) = SliceReader::new(der) else {
        return;
    };
    let _ = ContextSpecific::<u8>::decode_explicit(&mut reader, TagNumber::N3);
    let _ = ContextSpecific::<Vec<Any>>::decode_implicit(&mut reader, TagNumber::N1);
}

#[test]
fn mutated_der_never_panics_and_never_misencodes() {
    let mut rng = Rng(0x5eed);
    for seed in SEEDS {
        check_all(seed);
        for _ in 0..3_000 {
            check_all(&mutate(&mut rng, seed));
        }
    }
}

#[test]
fn mutated_elements_never_panic() {
    // Single elements of the seeds, so that mutations hit the value decoders more often.
    let mut rng = Rng(0xe1e);
    let mut elements = Vec::new();
    for seed in SEEDS {
        collect_elements(seed, &mut elements);
    }
    for _ in 0..60_000 {
        let element = &elements[rng.below(elements.len())];
        check_all(&mutate(&mut rng, element));
    }
}

fn collect_elements(der: &[u8], elements: &mut Vec<Vec<u8>>) {
    let Ok(any) = Any::from_der(der) else { return };
    elements.push(der.to_vec());
    if any.tag().is_constructed() {
        let mut reader = SliceReader::new(any.value()).unwrap();
        while let Ok(element) = reader.decode::<Any>() {
            collect_elements(&element.to_der().unwrap(), elements);
        }
    }
}

#[test]
fn random_bytes_never_panic() {
    let mut rng = Rng(0xbad);
    for _ in 0..30_000 {
        let len = rng.below(24);
        let der: Vec<u8> = (0..len)
            .map(|_| match rng.below(3) {
                0 => SPECIAL[rng.below(SPECIAL.len())],
                _ => rng.byte(),
            })
            .collect();
        check_all(&der);
    }
}

/// A value of every universal type that BER may encode otherwise than DER, and of the tags in the
/// seeds, as one tree: the type that the BER oracles decode whole seeds into. Its strings in
/// segments are owned, and it keeps no content undecoded, so that its value is the same whatever
/// the encoding.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
enum Node<'a> {
    Boolean(bool),
    Integer(IntRef<'a>),
    Null(Null),
    Oid(ObjectIdentifier),
    Octets(OctetString),
    Bits(BitStringRef<'a>),
    Utf8(String),
    Printable(PrintableStringRef<'a>),
    Ia5(Ia5StringRef<'a>),
    Teletex(TeletexStringRef<'a>),
    Bmp(BmpString),
    Utc(UtcTime),
    Generalized(GeneralizedTime),
    Sequence(Vec<Node<'a>>),
    Set(SetOf<Node<'a>>),
    #[asn1(context_specific = "0")]
    Explicit0(Box<Node<'a>>),
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    Implicit1(IntRef<'a>),
    #[asn1(context_specific = "3")]
    Explicit3(Box<Node<'a>>),
}

/// Whatever `from_ber` accepts as a `$ty` encodes to DER that `from_der` accepts as the same
/// value (a macro, so that the two decodes may borrow from inputs of different lifetimes).
macro_rules! check_ber {
    ($ty:ty, $ber:expr) => {
        if let Ok(value) = <$ty>::from_ber($ber) {
            let der = value.to_der().unwrap();
            let name = stringify!($ty);
            let again =
                <$ty>::from_der(&der).unwrap_or_else(|err| panic!("{name}: {err} in {der:02x?}"));
            assert_eq!(again, value, "{name}: DER of a BER value");
        }
    };
}

fn check_all_ber(ber: &[u8]) {
    check_owned_any_ber(ber);
    check_ber!(Node, ber);
    check_ber!(Vec<Node>, ber);
    check_ber!(SetOf<OctetString>, ber);
    check_ber!(bool, ber);
    check_ber!(BitStringRef, ber);
    check_ber!(String, ber);
    check_ber!(UtcTime, ber);
    check_ber!(GeneralizedTime, ber);
}

/// The length of the identifier octets at the start of `der`.
fn identifier_len(der: &[u8]) -> usize {
    if der[0] & 0x1f != 0x1f {
        return 1;
    }
    1 + der[1..].iter().position(|&byte| byte & 0x80 == 0).unwrap() + 1
}

/// Appends a definite length, in the long form with zeros before it one time in four.
fn ber_length(rng: &mut Rng, len: usize, out: &mut Vec<u8>) {
    if len < 0x80 && rng.below(4) != 0 {
        return out.push(len as u8);
    }
    let bytes = (len as u32).to_be_bytes();
    let significant = &bytes[bytes.iter().position(|&byte| byte != 0).unwrap_or(3)..];
    let zeros = rng.below(3);
    out.push(0x80 | (zeros + significant.len()) as u8);
    out.extend(std::iter::repeat(0).take(zeros));
    out.extend(significant);
}

/// Appends `content` under `identifier`, with a definite length or, when constructed, one time in
/// three the indefinite one.
fn ber_value(rng: &mut Rng, identifier: &[u8], content: &[u8], out: &mut Vec<u8>) {
    out.extend(identifier);
    if identifier[0] & 0x20 != 0 && rng.below(3) == 0 {
        out.push(0x80);
        out.extend(content);
        return out.extend([0, 0]);
    }
    ber_length(rng, content.len(), out);
    out.extend(content);
}

/// Rewrites the DER value `der` as BER that means the same, by random choices: long and indefinite
/// lengths, OCTET STRINGs in segments, BOOLEAN true as another octet, and SET elements shuffled if
/// `shuffle_sets`.
fn berize(rng: &mut Rng, der: &[u8], out: &mut Vec<u8>, shuffle_sets: bool) {
    let any = Any::from_der(der).unwrap();
    let identifier = &der[..identifier_len(der)];
    let content = any.value();
    match any.tag() {
        Tag::OctetString if rng.below(2) == 0 => {
            let mut segments = Vec::new();
            let mut rest = content;
            while !rest.is_empty() {
                let (segment, after) = rest.split_at(1 + rng.below(rest.len()));
                ber_value(rng, &[0x04], segment, &mut segments);
                rest = after;
            }
            return ber_value(rng, &[0x24], &segments, out);
        }
        Tag::Boolean if content == [0xff] => {
            let true_octet = 1 + rng.below(254) as u8;
            return ber_value(rng, identifier, &[true_octet], out);
        }
        tag if !tag.is_constructed() => return ber_value(rng, identifier, content, out),
        _ => {}
    }
    let mut elements = Vec::new();
    let mut reader = SliceReader::new(content).unwrap();
    while !reader.is_finished() {
        elements.push(reader.decode::<Any>().unwrap().to_der().unwrap());
    }
    if shuffle_sets && any.tag() == Tag::Set {
        for at in (1..elements.len()).rev() {
            elements.swap(at, rng.below(at + 1));
        }
    }
    let mut inner = Vec::new();
    for element in &elements {
        berize(rng, element, &mut inner, shuffle_sets);
    }
    ber_value(rng, identifier, &inner, out);
}

/// DER that a `Node` accepts, rewritten as BER, decodes by BER to the same value; the BER and
/// its mutations go through the BER oracles. Any DER rewritten as BER that keeps the order of the
/// SETs is, as an `OwnedAny`, that DER again.
#[test]
fn ber_of_der_decodes_to_the_same_value_and_re_encodes_to_der() {
    let mut rng = Rng(0xbe5);
    let mut elements = Vec::new();
    for seed in SEEDS {
        collect_elements(seed, &mut elements);
    }
    let mut compared = 0;
    for _ in 0..20_000 {
        let der = &elements[rng.below(elements.len())];
        let mut in_order = Vec::new();
        berize(&mut rng, der, &mut in_order, false);
        let owned =
            OwnedAny::from_ber(&in_order).unwrap_or_else(|err| panic!("{err} in {in_order:02x?}"));
        assert_eq!(owned.to_der().unwrap(), *der, "BER {in_order:02x?}");
        let mut ber = Vec::new();
        berize(&mut rng, der, &mut ber, true);
        if let Ok(value) = Node::from_der(der) {
            let decoded = Node::from_ber(&ber).unwrap_or_else(|err| panic!("{err} in {ber:02x?}"));
            assert_eq!(decoded, value, "BER {ber:02x?} of DER {der:02x?}");
            compared += 1;
        }
        check_all_ber(&ber);
        check_all_ber(&mutate(&mut rng, &ber));
    }
    assert!(
        compared > 10_000,
        "only {compared} elements decode as a Node"
    );
}
