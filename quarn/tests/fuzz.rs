//! Random and mutated DER through the decoders: nothing may panic, and whatever is accepted must
//! encode back to exactly the input, since DER has one encoding per value.

use quarn::asn1::{
    Any, Application, BitStringRef, BmpString, ContextSpecific, GeneralStringRef, GeneralizedTime,
    Ia5StringRef, IntRef, Null, NumericStringRef, ObjectIdentifier, OctetStringRef,
    PrintableStringRef, Private, SetOf, TeletexStringRef, UintRef, UniversalString, UtcTime,
    Utf8StringRef, VideotexStringRef, VisibleStringRef,
};
use quarn::{Decode, Encode, Reader, SliceReader, Tag, TagNumber};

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

/// Decodes `der` as `T`; if that succeeds, the encoding must give `der` back.
fn check<'a, T: Decode<'a> + Encode>(der: &'a [u8]) {
    if let Ok(value) = T::from_der(der) {
        assert_eq!(
            value.to_der().unwrap(),
            der,
            "{} accepted input it cannot reproduce",
            std::any::type_name::<T>()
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

fn check_all(der: &[u8]) {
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
