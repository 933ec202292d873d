//! Identifier and length octets, the reader's windows, and where errors are placed.

mod common;

use common::hex;
use quarn::asn1::Any;
use quarn::{
    Decode, Encode, Error, ErrorKind, Header, Length, Reader, SliceReader, Tag, TagNumber,
};

fn context(constructed: bool, number: u32) -> Tag {
    Tag::ContextSpecific {
        constructed,
        number: TagNumber::new(number),
    }
}

#[test]
fn lengths_use_the_shortest_form() {
    // X.690 8.1.3: short form below 128, long form in as few octets as the value needs.
    let cases: &[(u32, &str)] = &[
        (0, "00"),
        (1, "01"),
        (127, "7f"),
        (128, "8180"),
        (201, "81c9"),
        (255, "81ff"),
        (256, "820100"),
        (65_535, "82ffff"),
        (65_536, "83010000"),
        (16_777_216, "8401000000"),
        (u32::MAX, "84ffffffff"),
    ];
    for &(value, der) in cases {
        let length = Length::new(value);
        assert_eq!(length.to_der().unwrap(), hex(der), "{value}");
        assert_eq!(Length::from_der(&hex(der)).unwrap(), length, "{der}");
    }
}

#[test]
fn lengths_outside_der_are_rejected() {
    let cases: &[(&str, ErrorKind)] = &[
        ("80", ErrorKind::LengthIndefinite),
        ("817f", ErrorKind::LengthNonMinimal),
        ("8100", ErrorKind::LengthNonMinimal),
        ("820080", ErrorKind::LengthNonMinimal),
        ("8300ffff", ErrorKind::LengthNonMinimal),
        ("840000ffff", ErrorKind::LengthNonMinimal),
        ("850100000000", ErrorKind::Overflow),
        ("ff", ErrorKind::Overflow),
        (
            "82ff",
            ErrorKind::Incomplete {
                expected_len: Length::ONE,
                actual_len: Length::ZERO,
            },
        ),
    ];
    for (der, kind) in cases {
        let err = Length::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
}

#[test]
fn tags_encode_class_form_and_number() {
    let cases: &[(Tag, &str)] = &[
        (Tag::Boolean, "01"),
        (Tag::Integer, "02"),
        (Tag::BitString, "03"),
        (Tag::OctetString, "04"),
        (Tag::Null, "05"),
        (Tag::ObjectIdentifier, "06"),
        (Tag::Enumerated, "0a"),
        (Tag::Utf8String, "0c"),
        (Tag::Sequence, "30"),
        (Tag::Set, "31"),
        (Tag::PrintableString, "13"),
        (Tag::TeletexString, "14"),
        (Tag::VideotexString, "15"),
        (Tag::Ia5String, "16"),
        (Tag::UtcTime, "17"),
        (Tag::GeneralizedTime, "18"),
        (Tag::BmpString, "1e"),
        (context(false, 0), "80"),
        (context(true, 0), "a0"),
        (context(true, 30), "be"),
        (context(false, 31), "9f1f"),
        (context(true, 127), "bf7f"),
        (context(false, 128), "9f8100"),
        (context(false, 16_383), "9fff7f"),
        (
            Tag::Application {
                constructed: true,
                number: TagNumber::N1,
            },
            "61",
        ),
        (
            Tag::Private {
                constructed: false,
                number: TagNumber::N5,
            },
            "c5",
        ),
        (context(false, u32::MAX), "9f8fffffff7f"),
        (
            Tag::Application {
                constructed: true,
                number: TagNumber(1000),
            },
            "7f8768",
        ),
        (
            Tag::Private {
                constructed: false,
                number: TagNumber(31),
            },
            "df1f",
        ),
        // ObjectDescriptor and DURATION, which the crate has no types for, and a universal number
        // that no type has.
        (
            Tag::Universal {
                constructed: false,
                number: TagNumber::N7,
            },
            "07",
        ),
        (
            Tag::Universal {
                constructed: false,
                number: TagNumber(34),
            },
            "1f22",
        ),
        (
            Tag::Universal {
                constructed: true,
                number: TagNumber(99),
            },
            "3f63",
        ),
    ];
    for &(tag, der) in cases {
        assert_eq!(tag.to_der().unwrap(), hex(der), "{tag}");
        assert_eq!(Tag::from_der(&hex(der)).unwrap(), tag, "{der}");
    }
}

#[test]
fn tags_outside_der_are_rejected() {
    let cases: &[(&str, ErrorKind)] = &[
        // The end-of-contents marker of indefinite lengths.
        ("00", ErrorKind::TagUnknown { byte: 0x00 }),
        // Universal types without a runtime type still have the one form DER gives them.
        (
            "27",
            ErrorKind::TagForm {
                tag: Tag::Universal {
                    constructed: false,
                    number: TagNumber::N7,
                },
            },
        ),
        (
            "3f22",
            ErrorKind::TagForm {
                tag: Tag::Universal {
                    constructed: false,
                    number: TagNumber(34),
                },
            },
        ),
        // Constructed strings and primitive SEQUENCEs are BER only.
        (
            "24",
            ErrorKind::TagForm {
                tag: Tag::OctetString,
            },
        ),
        (
            "23",
            ErrorKind::TagForm {
                tag: Tag::BitString,
            },
        ),
        ("22", ErrorKind::TagForm { tag: Tag::Integer }),
        (
            "2c",
            ErrorKind::TagForm {
                tag: Tag::Utf8String,
            },
        ),
        ("10", ErrorKind::TagForm { tag: Tag::Sequence }),
        ("11", ErrorKind::TagForm { tag: Tag::Set }),
        // High-tag-number form for a low number, or with a leading zero group.
        ("9f1e", ErrorKind::TagNumberNonMinimal),
        ("9f00", ErrorKind::TagNumberNonMinimal),
        ("9f807f", ErrorKind::TagNumberNonMinimal),
        ("9f9080808000", ErrorKind::Overflow),
        (
            "9f81",
            ErrorKind::Incomplete {
                expected_len: Length::ONE,
                actual_len: Length::ZERO,
            },
        ),
    ];
    for (der, kind) in cases {
        let err = Tag::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
        assert_eq!(err.position(), Some(Length::ZERO), "{der}");
    }
}

/// An identifier octet reads as the same tag, or fails the same way, alone, in a header with a
/// short length and in one with a long length, and a tag that DER takes is the one that BER reads
/// and encodes back to that octet.
#[test]
fn one_octet_tags_read_alike_wherever_they_stand() {
    for first in (0..=u8::MAX).filter(|first| first & 0x1f != 0x1f) {
        let alone = Tag::from_der(&[first]).map_err(|err| (err.kind(), err.position()));
        for header in [vec![first, 0x00], vec![first, 0x81, 0x80]] {
            let in_header = Header::from_der(&header)
                .map(|header| header.tag)
                .map_err(|err| (err.kind(), err.position()));
            assert_eq!(in_header, alone, "{header:02x?}");
        }
        if let Ok(tag) = alone {
            assert_eq!(Tag::from_ber(&[first]).unwrap(), tag, "{first:02x}");
            assert_eq!(tag.to_der().unwrap(), [first], "{tag}");
        }
    }
}

#[test]
fn tags_read_as_patterns() {
    let tag = Tag::from_der(&hex("a2")).unwrap();
    let number = match tag {
        Tag::ContextSpecific {
            constructed: true,
            number: TagNumber::N2,
        } => 2,
        _ => 0,
    };
    assert_eq!(number, 2);
    assert_eq!(tag.number(), TagNumber::N2);
    assert!(tag.is_constructed());
    assert_eq!(Tag::Integer.number(), TagNumber::N2);
    assert_eq!(Tag::Utf8String.number(), TagNumber::N12);
}

#[test]
fn headers_round_trip() {
    let cases: &[(Tag, u32, &str)] = &[
        (Tag::Sequence, 0, "3000"),
        (Tag::Sequence, 391, "30820187"),
        (Tag::OctetString, 128, "048180"),
        (context(true, 31), 2, "bf1f02"),
    ];
    for &(tag, len, der) in cases {
        let header = Header::new(tag, Length::new(len));
        assert_eq!(header.to_der().unwrap(), hex(der));
        assert_eq!(Header::from_der(&hex(der)).unwrap(), header);
    }
}

#[test]
fn errors_are_placed_at_the_offending_byte() {
    // Each case: input, error kind, offset of the fault.
    let cases: &[(&str, ErrorKind, u32)] = &[
        // The length of the inner INTEGER is indefinite.
        ("300302800000", ErrorKind::LengthIndefinite, 3),
        // The content of the inner value runs past the SEQUENCE's end.
        (
            "3003020501",
            ErrorKind::Incomplete {
                expected_len: Length::new(5),
                actual_len: Length::ONE,
            },
            4,
        ),
        // The SEQUENCE claims more than the input has.
        (
            "3005020101",
            ErrorKind::Incomplete {
                expected_len: Length::new(5),
                actual_len: Length::new(3),
            },
            2,
        ),
        // Bytes after the one value.
        (
            "3000ff",
            ErrorKind::TrailingData {
                decoded: Length::new(2),
                remaining: Length::ONE,
            },
            2,
        ),
        // A constructed INTEGER inside.
        ("3002 2200", ErrorKind::TagForm { tag: Tag::Integer }, 2),
        // Nothing at all.
        (
            "",
            ErrorKind::Incomplete {
                expected_len: Length::ONE,
                actual_len: Length::ZERO,
            },
            0,
        ),
    ];
    for &(der, kind, position) in cases {
        let err = Vec::<Any>::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), kind, "{der}");
        assert_eq!(err.position(), Some(Length::new(position)), "{der}");
    }
}

#[test]
fn nested_windows_hold_values_to_their_length() {
    let der = hex("3006 0201050201ff");
    let mut reader = SliceReader::new(&der).unwrap();
    let header = Header::decode(&mut reader).unwrap();
    // A nested read that leaves a value behind fails even though the input goes on.
    let err = reader
        .clone()
        .read_nested(header.length, |reader| reader.decode::<u8>())
        .unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TrailingData {
            decoded: Length::new(3),
            remaining: Length::new(3),
        }
    );
    // One that wants more than its window fails though the bytes exist.
    let err = reader
        .clone()
        .read_nested(Length::new(2), |reader| reader.decode::<u8>())
        .unwrap_err();
    assert!(matches!(err.kind(), ErrorKind::Incomplete { .. }), "{err}");
    let pair = reader
        .read_nested(header.length, |reader| {
            Ok((reader.decode::<u8>()?, reader.decode::<i8>()?))
        })
        .unwrap();
    assert_eq!(pair, (5, -1));
    assert!(reader.is_finished());
}

#[test]
fn peeking_consumes_nothing() {
    let der = hex("a1030201 07");
    let reader = SliceReader::new(&der).unwrap();
    assert_eq!(reader.peek_tag().unwrap(), context(true, 1));
    assert_eq!(
        reader.peek_header().unwrap(),
        Header::new(context(true, 1), Length::new(3))
    );
    assert_eq!(reader.position(), Length::ZERO);
    assert!(SliceReader::new(&[]).unwrap().peek_tag().is_err());
}

#[test]
fn deep_nesting_stops_at_the_depth_limit() {
    // A value that contains itself, decoded through the library's own nesting.
    #[derive(Debug)]
    struct Nested(Vec<Nested>);

    impl<'a> quarn::DecodeValue<'a> for Nested {
        fn decode_value<R: Reader<'a>>(reader: &mut R, header: Header) -> quarn::Result<Self> {
            Vec::decode_value(reader, header).map(Nested)
        }
    }

    impl quarn::FixedTag for Nested {
        const TAG: Tag = Tag::Sequence;
    }

    impl Nested {
        fn depth(&self) -> usize {
            1 + self.0.iter().map(Nested::depth).max().unwrap_or(0)
        }
    }

    fn nested(depth: usize) -> Vec<u8> {
        (0..depth).fold(Vec::new(), |inner, _| {
            Any::new(Tag::Sequence, &inner).unwrap().to_der().unwrap()
        })
    }

    assert_eq!(Nested::from_der(&nested(40)).unwrap().depth(), 40);
    let err = Nested::from_der(&nested(10_000)).unwrap_err();
    assert_eq!(err.kind(), ErrorKind::DepthExceeded);
    // Undecoded values are not descended into, so they take no depth.
    assert!(Any::from_der(&nested(10_000)).is_ok());
}

#[test]
fn errors_display_kind_and_position() {
    let err = Vec::<Any>::from_der(&hex("300302800000")).unwrap_err();
    assert_eq!(
        err.to_string(),
        "[0] at byte 3: indefinite length, which DER forbids"
    );
    let err = Any::from_der(&hex("0480")).unwrap_err();
    assert_eq!(
        err.to_string(),
        "byte 1: indefinite length, which DER forbids"
    );
    let err: Error = Tag::Integer.value_error();
    assert_eq!(err.to_string(), "invalid INTEGER value");
    let err = Error::from(ErrorKind::TagUnexpected {
        expected: Some(context(true, 3)),
        actual: Tag::PrintableString,
    });
    assert_eq!(
        err.to_string(),
        "expected tag [3] (constructed), found PrintableString"
    );
    assert_eq!(
        ErrorKind::TagForm { tag: Tag::Sequence }.to_string(),
        "SEQUENCE must use the constructed form"
    );
}

#[test]
fn lengths_add_with_overflow_as_an_error() {
    assert_eq!((Length::new(3) + Length::new(4)).unwrap(), Length::new(7));
    assert_eq!(
        (Length::MAX + Length::ONE).unwrap_err().kind(),
        ErrorKind::Overflow
    );
}

/// An OCTET STRING-tagged value whose length is `said` while it writes `written` bytes.
struct LyingLength {
    said: u32,
    written: usize,
}

impl quarn::EncodeValue for LyingLength {
    fn value_len(&self) -> quarn::Result<Length> {
        Ok(Length::new(self.said))
    }

    fn encode_value(&self, writer: &mut impl quarn::Writer) -> quarn::Result<()> {
        writer.write(&vec![0; self.written])
    }
}

impl quarn::Tagged for LyingLength {
    fn tag(&self) -> Tag {
        Tag::OctetString
    }
}

/// The same, saying its length only to the writer, as a time does, and counted by the provided
/// `value_len`: the pass that counts takes `said` without looking at the bytes.
struct LyingToTheWriter {
    said: u32,
    written: usize,
}

impl quarn::EncodeValue for LyingToTheWriter {
    fn encode_value(&self, writer: &mut impl quarn::Writer) -> quarn::Result<()> {
        writer.write_with_len(Length::new(self.said), |writer| {
            writer.write(&vec![0; self.written])
        })
    }
}

impl quarn::Tagged for LyingToTheWriter {
    fn tag(&self) -> Tag {
        Tag::OctetString
    }
}

#[test]
fn an_encoder_writing_other_than_its_length_is_an_error_not_output() {
    check_lying_encoder(|said, written| LyingLength { said, written });
    check_lying_encoder(|said, written| LyingToTheWriter { said, written });
}

fn check_lying_encoder<T: quarn::EncodeValue + quarn::Tagged>(lying: impl Fn(u32, usize) -> T) {
    // The whole value is the header (2 bytes) and what is written; the length says header + said.
    for (said, written) in [(3, 2), (2, 3), (0, 1)] {
        let err = lying(said, written).to_der().unwrap_err();
        let expected = ErrorKind::EncodedLength {
            expected: Length::new(2 + said),
            actual: Length::new(2 + written as u32),
        };
        assert_eq!(err.kind(), expected, "said {said}, wrote {written}");
        // Inside another value the header that the length went into is checked all the same,
        // through `encode` as through `to_der`, and the figures are those of the value itself.
        let nested = vec![lying(said, written)];
        assert_eq!(nested.to_der().unwrap_err().kind(), expected);
        let mut sink = Vec::new();
        assert_eq!(nested.encode(&mut sink).unwrap_err().kind(), expected);
    }
    assert_eq!(lying(2, 2).to_der().unwrap(), hex("04020000"));
}

/// A SEQUENCE that holds one more element each time it encodes: an empty SEQUENCE when
/// `constructed`, a NULL otherwise.
struct Growing {
    encoded: std::cell::Cell<usize>,
    constructed: bool,
}

impl quarn::EncodeValue for Growing {
    fn value_len(&self) -> quarn::Result<Length> {
        Ok(Length::new(2 * (self.encoded.get() as u32 + 1)))
    }

    fn encode_value(&self, writer: &mut impl quarn::Writer) -> quarn::Result<()> {
        self.encoded.set(self.encoded.get() + 1);
        (0..self.encoded.get()).try_for_each(|_| match self.constructed {
            true => Vec::<quarn::asn1::Null>::new().encode(writer),
            false => quarn::asn1::Null.encode(writer),
        })
    }
}

impl quarn::Tagged for Growing {
    fn tag(&self) -> Tag {
        Tag::Sequence
    }
}

#[test]
fn a_value_that_encodes_otherwise_the_second_time_is_an_error_not_output() {
    // Lengths are counted in one pass and written in another; the passes must agree.
    for constructed in [false, true] {
        let growing = || Growing {
            encoded: std::cell::Cell::new(0),
            constructed,
        };
        let mut written = Vec::new();
        let err = growing().encode(&mut written).unwrap_err();
        assert!(
            matches!(err.kind(), ErrorKind::EncodedLength { .. }),
            "{err}"
        );
        assert!(growing().to_der().is_err());
    }
}
