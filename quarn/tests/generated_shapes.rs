//! Impls written as the derives emit them (formatted by rustfmt), so that every runtime name,
//! conversion and blanket impl that the generated code leans on is compiled and exercised here.

// As the derives emit them: the default-field encoder compares `&self.field == &default_value`,
// decoders import traits that some shapes do not call through, and `type` fields convert with
// `try_into` (and optional ones through `Ok(...?)`) whether or not the conversion can fail.
#![allow(
    unused_imports,
    clippy::needless_question_mark,
    clippy::op_ref,
    clippy::useless_conversion,
    clippy::unnecessary_fallible_conversions
)]

mod common;

use std::time::{Duration, SystemTime, UNIX_EPOCH};

use common::hex;
use quarn::asn1::{Any, GeneralizedTime, ObjectIdentifier, SetOf, UtcTime};
use quarn::{Decode, Encode, ErrorKind, Length, Reader, SliceReader, Tag, TagNumber, ValueOrd};

/// `AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }`
#[derive(Clone, Debug, PartialEq, Eq)]
struct AlgorithmIdentifier<'a> {
    algorithm: ObjectIdentifier,
    parameters: Option<Any<'a>>,
}

impl<'a> ::quarn::DecodeValue<'a> for AlgorithmIdentifier<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(
        reader: &mut R,
        header: ::quarn::Header,
    ) -> ::quarn::Result<Self> {
        use ::quarn::{Decode as _, DecodeValue as _, Reader as _};
        reader.read_nested(header.length, |reader| {
            let algorithm = reader.decode()?;
            let parameters = reader.decode()?;
            Ok(Self {
                algorithm,
                parameters,
            })
        })
    }
}

impl<'a> ::quarn::EncodeValue for AlgorithmIdentifier<'a> {
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        use ::quarn::Encode as _;
        [
            self.algorithm.encoded_len()?,
            self.parameters.encoded_len()?,
        ]
        .into_iter()
        .try_fold(::quarn::Length::ZERO, |acc, len| acc + len)
    }
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        self.algorithm.encode(writer)?;
        self.parameters.encode(writer)?;
        Ok(())
    }
}

impl<'a> ::quarn::Sequence<'a> for AlgorithmIdentifier<'a> {}

/// The derived `ValueOrd` of `AlgorithmIdentifier`.
impl<'a> ::quarn::ValueOrd for AlgorithmIdentifier<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        #[allow(unused_imports)]
        use ::quarn::{QuarnOrd, ValueOrd};
        match self.algorithm.quarn_cmp(&other.algorithm)? {
            ::core::cmp::Ordering::Equal => (),
            other => return Ok(other),
        }
        match self.parameters.quarn_cmp(&other.parameters)? {
            ::core::cmp::Ordering::Equal => (),
            other => return Ok(other),
        }
        Ok(::core::cmp::Ordering::Equal)
    }
}

/// `Time ::= CHOICE { utcTime UTCTime, generalTime GeneralizedTime }`, with the `type` entries.
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
enum Time {
    UtcTime(UtcTime),
    GeneralTime(GeneralizedTime),
}

impl<'__quarn_lifetime> ::quarn::Choice<'__quarn_lifetime> for Time {
    fn can_decode(tag: ::quarn::Tag) -> bool {
        matches!(tag, ::quarn::Tag::UtcTime | ::quarn::Tag::GeneralizedTime)
    }
}

impl<'__quarn_lifetime> ::quarn::Decode<'__quarn_lifetime> for Time {
    fn decode<R: ::quarn::Reader<'__quarn_lifetime>>(reader: &mut R) -> ::quarn::Result<Self> {
        use quarn::Reader as _;
        match reader.peek_tag()? {
            ::quarn::Tag::UtcTime => Ok(Self::UtcTime(
                ::quarn::asn1::UtcTime::decode(reader)?.try_into()?,
            )),
            ::quarn::Tag::GeneralizedTime => Ok(Self::GeneralTime(
                ::quarn::asn1::GeneralizedTime::decode(reader)?.try_into()?,
            )),
            actual => Err(quarn::ErrorKind::TagUnexpected {
                expected: None,
                actual,
            }
            .into()),
        }
    }
}

impl ::quarn::EncodeValue for Time {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::UtcTime(variant) => {
                ::quarn::asn1::UtcTime::try_from(variant)?.encode_value(encoder)
            }
            Self::GeneralTime(variant) => {
                ::quarn::asn1::GeneralizedTime::try_from(variant)?.encode_value(encoder)
            }
        }
    }
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        match self {
            Self::UtcTime(variant) => variant.value_len(),
            Self::GeneralTime(variant) => variant.value_len(),
        }
    }
}

impl ::quarn::Tagged for Time {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::UtcTime(_) => ::quarn::Tag::UtcTime,
            Self::GeneralTime(_) => ::quarn::Tag::GeneralizedTime,
        }
    }
}

/// A CHOICE with every kind of alternative: an `Any` by its fixed tag, a converted string, an
/// explicitly and an implicitly tagged number, and a plain fixed-tag type.
#[derive(Clone, Debug, PartialEq, Eq)]
enum Body<'a> {
    Data(Any<'a>),
    Name(String),
    Number(u32),
    Flag(bool),
    Count(u8),
}

impl<'a> ::quarn::Choice<'a> for Body<'a> {
    fn can_decode(tag: ::quarn::Tag) -> bool {
        matches!(
            tag,
            <Any<'a> as ::quarn::FixedTag>::TAG
                | ::quarn::Tag::Utf8String
                | ::quarn::Tag::ContextSpecific {
                    constructed: true,
                    number: ::quarn::TagNumber::N0,
                }
                | ::quarn::Tag::ContextSpecific {
                    constructed: false,
                    number: ::quarn::TagNumber::N1,
                }
                | <u8 as ::quarn::FixedTag>::TAG
        )
    }
}

impl<'a> ::quarn::Decode<'a> for Body<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        use quarn::Reader as _;
        match reader.peek_tag()? {
            <Any<'a> as ::quarn::FixedTag>::TAG => Ok(Self::Data(reader.decode()?)),
            ::quarn::Tag::Utf8String => Ok(Self::Name(
                ::quarn::asn1::Utf8StringRef::decode(reader)?.try_into()?,
            )),
            ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            } => Ok(Self::Number(
                match ::quarn::asn1::ContextSpecific::decode(reader)? {
                    field if field.tag_number == ::quarn::TagNumber::N0 => Some(field),
                    _ => None,
                }
                .ok_or_else(|| {
                    quarn::Tag::ContextSpecific {
                        number: ::quarn::TagNumber::N0,
                        constructed: true,
                    }
                    .value_error()
                })?
                .value,
            )),
            ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N1,
            } => Ok(Self::Flag(
                ::quarn::asn1::ContextSpecific::decode_implicit(reader, ::quarn::TagNumber::N1)?
                    .ok_or_else(|| {
                        quarn::Tag::ContextSpecific {
                            number: ::quarn::TagNumber::N1,
                            constructed: false,
                        }
                        .value_error()
                    })?
                    .value,
            )),
            <u8 as ::quarn::FixedTag>::TAG => Ok(Self::Count(reader.decode()?)),
            actual => Err(quarn::ErrorKind::TagUnexpected {
                expected: None,
                actual,
            }
            .into()),
        }
    }
}

impl<'a> ::quarn::EncodeValue for Body<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Data(variant) => variant.encode_value(encoder),
            Self::Name(variant) => {
                ::quarn::asn1::Utf8StringRef::new(variant)?.encode_value(encoder)
            }
            Self::Number(variant) => ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }
            .encode_value(encoder),
            Self::Flag(variant) => ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N1,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }
            .encode_value(encoder),
            Self::Count(variant) => variant.encode_value(encoder),
        }
    }
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        match self {
            Self::Data(variant) => variant.value_len(),
            Self::Name(variant) => variant.value_len(),
            Self::Number(variant) => ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: variant,
            }
            .value_len(),
            Self::Flag(variant) => ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N1,
                tag_mode: ::quarn::TagMode::Implicit,
                value: variant,
            }
            .value_len(),
            Self::Count(variant) => variant.value_len(),
        }
    }
}

impl<'a> ::quarn::Tagged for Body<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Data(_) => <Any<'a> as ::quarn::FixedTag>::TAG,
            Self::Name(_) => ::quarn::Tag::Utf8String,
            Self::Number(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N0,
            },
            Self::Flag(_) => ::quarn::Tag::ContextSpecific {
                constructed: false,
                number: ::quarn::TagNumber::N1,
            },
            Self::Count(_) => <u8 as ::quarn::FixedTag>::TAG,
        }
    }
}

/// The derived `ValueOrd` of an enum; two different variants order by declaration here.
impl<'a> ::quarn::ValueOrd for Body<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        #[allow(unused_imports)]
        use ::quarn::ValueOrd;
        match (self, other) {
            (Self::Data(this), Self::Data(other)) => this.value_cmp(other),
            (Self::Name(this), Self::Name(other)) => this.value_cmp(other),
            (Self::Number(this), Self::Number(other)) => this.value_cmp(other),
            (Self::Flag(this), Self::Flag(other)) => this.value_cmp(other),
            (Self::Count(this), Self::Count(other)) => this.value_cmp(other),
            _ => Ok(self.rank().cmp(&other.rank())),
        }
    }
}

impl Body<'_> {
    fn rank(&self) -> u8 {
        match self {
            Self::Data(_) => 0,
            Self::Name(_) => 1,
            Self::Number(_) => 2,
            Self::Flag(_) => 3,
            Self::Count(_) => 4,
        }
    }
}

/// `#[repr(u32)] enum Reason { Unspecified = 0, KeyCompromise = 1, RemoveFromCrl = 8 }`
#[derive(Clone, Copy, Debug, PartialEq, Eq)]
#[repr(u32)]
enum Reason {
    Unspecified = 0,
    KeyCompromise = 1,
    RemoveFromCrl = 8,
}

impl<'__quarn_lifetime> ::quarn::DecodeValue<'__quarn_lifetime> for Reason {
    fn decode_value<R: ::quarn::Reader<'__quarn_lifetime>>(
        reader: &mut R,
        header: ::quarn::Header,
    ) -> ::quarn::Result<Self> {
        <u32 as ::quarn::DecodeValue>::decode_value(reader, header)?.try_into()
    }
}

impl ::quarn::EncodeValue for Reason {
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        ::quarn::EncodeValue::value_len(&(*self as u32))
    }
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        ::quarn::EncodeValue::encode_value(&(*self as u32), encoder)
    }
}

impl ::quarn::FixedTag for Reason {
    const TAG: ::quarn::Tag = ::quarn::Tag::Enumerated;
}

impl TryFrom<u32> for Reason {
    type Error = ::quarn::Error;
    fn try_from(n: u32) -> ::quarn::Result<Self> {
        match n {
            0 => Ok(Self::Unspecified),
            1 => Ok(Self::KeyCompromise),
            8 => Ok(Self::RemoveFromCrl),
            _ => Err(::quarn::Tag::Enumerated.value_error()),
        }
    }
}

fn default_version() -> u8 {
    1
}

fn default_flag() -> bool {
    false
}

/// A SEQUENCE with one field for each combination of field attributes, in the order in which the
/// derives' table of combinations lists them.
#[derive(Clone, Debug, PartialEq, Eq)]
struct Fields<'a> {
    /// No attributes.
    plain: u8,
    /// `type = "UTF8String"`.
    name: &'a str,
    /// `type = "OCTET STRING", optional = "true"`.
    data: Option<Vec<u8>>,
    /// `default = "default_version"`.
    version: u8,
    /// `context_specific = "0"`.
    explicit: u16,
    /// `context_specific = "1", optional = "true"`.
    optional: Option<bool>,
    /// `context_specific = "2", default = "default_flag"`.
    flag: bool,
    /// `context_specific = "3", type = "IA5String"`.
    host: &'a str,
    /// `context_specific = "4", type = "PrintableString", optional = "true", tag_mode = "IMPLICIT"`.
    label: Option<String>,
    /// `context_specific = "5", tag_mode = "IMPLICIT"`.
    items: Vec<u8>,
    /// `context_specific = "6", optional = "true"`.
    extra: Option<Any<'a>>,
    /// `type = "GeneralizedTime"`.
    at: SystemTime,
    /// `type = "BIT STRING"`.
    bits: &'a [u8],
    /// `type = "UTCTime", optional = "true"`.
    until: Option<SystemTime>,
    /// `context_specific = "7", extensible = "true"`.
    last: u8,
}

impl<'a> ::quarn::DecodeValue<'a> for Fields<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(
        reader: &mut R,
        header: ::quarn::Header,
    ) -> ::quarn::Result<Self> {
        use ::quarn::{Decode as _, DecodeValue as _, Reader as _};
        reader.read_nested(header.length, |reader| {
            let plain = reader.decode()?;
            let name = ::quarn::asn1::Utf8StringRef::decode(reader)?.try_into()?;
            let data = Option::<::quarn::asn1::OctetStringRef>::decode(reader)?
                .map(TryInto::try_into)
                .transpose()?;
            let version = Option::<u8>::decode(reader)?.unwrap_or_else(default_version);
            let explicit = match ::quarn::asn1::ContextSpecific::<>::decode(reader)? {
                field if field.tag_number == ::quarn::TagNumber::N0 => Some(field),
                _ => None,
            }
            .ok_or_else(|| {
                quarn::Tag::ContextSpecific {
                    number: ::quarn::TagNumber::N0,
                    constructed: false,
                }
                .value_error()
            })?
            .value;
            let optional =
                ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N1)?
                    .map(|cs| cs.value);
            let flag =
                ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N2)?
                    .map(|cs| cs.value)
                    .unwrap_or_else(default_flag);
            let host = match ::quarn::asn1::ContextSpecific::<::quarn::asn1::Ia5StringRef>::decode(
                reader,
            )? {
                field if field.tag_number == ::quarn::TagNumber::N3 => Some(field),
                _ => None,
            }
            .ok_or_else(|| {
                quarn::Tag::ContextSpecific {
                    number: ::quarn::TagNumber::N3,
                    constructed: false,
                }
                .value_error()
            })?
            .value
            .try_into()?;
            let label = ::quarn::asn1::ContextSpecific::<::quarn::asn1::PrintableStringRef>::decode_implicit(
                reader,
                ::quarn::TagNumber::N4,
            )?
            .map(|cs| cs.value)
            .map(TryInto::try_into)
            .transpose()?;
            let items =
                ::quarn::asn1::ContextSpecific::<>::decode_implicit(reader, ::quarn::TagNumber::N5)?
                    .ok_or_else(|| {
                        quarn::Tag::ContextSpecific {
                            number: ::quarn::TagNumber::N5,
                            constructed: false,
                        }
                        .value_error()
                    })?
                    .value;
            let extra =
                ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N6)?
                    .map(|cs| cs.value);
            let at = ::quarn::asn1::GeneralizedTime::decode(reader)?.try_into()?;
            let bits = ::quarn::asn1::BitStringRef::decode(reader)?.try_into()?;
            let until = Option::<::quarn::asn1::UtcTime>::decode(reader)?
                .map(TryInto::try_into)
                .transpose()?;
            let last =
                ::quarn::asn1::ContextSpecific::<>::decode_explicit(reader, ::quarn::TagNumber::N7)?
                    .ok_or_else(|| {
                        quarn::Tag::ContextSpecific {
                            number: ::quarn::TagNumber::N7,
                            constructed: false,
                        }
                        .value_error()
                    })?
                    .value;
            Ok(Self {
                plain,
                name,
                data,
                version,
                explicit,
                optional,
                flag,
                host,
                label,
                items,
                extra,
                at,
                bits,
                until,
                last,
            })
        })
    }
}

impl<'a> ::quarn::EncodeValue for Fields<'a> {
    fn value_len(&self) -> ::quarn::Result<::quarn::Length> {
        use ::quarn::Encode as _;
        [
            self.plain.encoded_len()?,
            ::quarn::asn1::Utf8StringRef::new(self.name)?.encoded_len()?,
            self.data
                .as_ref()
                .map(|field| quarn::Result::Ok(::quarn::asn1::OctetStringRef::new(field)?))
                .transpose()?
                .encoded_len()?,
            {
                let default_value: u8 = default_version();
                if &self.version == &default_value {
                    None
                } else {
                    Some(self.version)
                }
            }
            .encoded_len()?,
            ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N0,
                tag_mode: ::quarn::TagMode::Explicit,
                value: &self.explicit,
            }
            .encoded_len()?,
            self.optional
                .as_ref()
                .map(|field| ::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N1,
                    tag_mode: ::quarn::TagMode::Explicit,
                    value: field,
                })
                .encoded_len()?,
            {
                let default_value: bool = default_flag();
                if &self.flag == &default_value {
                    None
                } else {
                    Some(::quarn::asn1::ContextSpecificRef {
                        tag_number: ::quarn::TagNumber::N2,
                        tag_mode: ::quarn::TagMode::Explicit,
                        value: &self.flag,
                    })
                }
            }
            .encoded_len()?,
            ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N3,
                tag_mode: ::quarn::TagMode::Explicit,
                value: &::quarn::asn1::Ia5StringRef::new(self.host)?,
            }
            .encoded_len()?,
            self.label
                .as_ref()
                .map(|field| quarn::Result::Ok(::quarn::asn1::PrintableStringRef::new(field)?))
                .transpose()?
                .as_ref()
                .map(|field| ::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N4,
                    tag_mode: ::quarn::TagMode::Implicit,
                    value: field,
                })
                .encoded_len()?,
            ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N5,
                tag_mode: ::quarn::TagMode::Implicit,
                value: &self.items,
            }
            .encoded_len()?,
            self.extra
                .as_ref()
                .map(|field| ::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N6,
                    tag_mode: ::quarn::TagMode::Explicit,
                    value: field,
                })
                .encoded_len()?,
            ::quarn::asn1::GeneralizedTime::try_from(self.at)?.encoded_len()?,
            ::quarn::asn1::BitStringRef::try_from(self.bits)?.encoded_len()?,
            self.until
                .as_ref()
                .map(|field| quarn::Result::Ok(::quarn::asn1::UtcTime::try_from(field)?))
                .transpose()?
                .encoded_len()?,
            ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N7,
                tag_mode: ::quarn::TagMode::Explicit,
                value: &self.last,
            }
            .encoded_len()?,
        ]
        .into_iter()
        .try_fold(::quarn::Length::ZERO, |acc, len| acc + len)
    }
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        use ::quarn::Encode as _;
        self.plain.encode(writer)?;
        ::quarn::asn1::Utf8StringRef::new(self.name)?.encode(writer)?;
        self.data
            .as_ref()
            .map(|field| quarn::Result::Ok(::quarn::asn1::OctetStringRef::new(field)?))
            .transpose()?
            .encode(writer)?;
        {
            let default_value: u8 = default_version();
            if &self.version == &default_value {
                None
            } else {
                Some(self.version)
            }
        }
        .encode(writer)?;
        ::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N0,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &self.explicit,
        }
        .encode(writer)?;
        self.optional
            .as_ref()
            .map(|field| ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N1,
                tag_mode: ::quarn::TagMode::Explicit,
                value: field,
            })
            .encode(writer)?;
        {
            let default_value: bool = default_flag();
            if &self.flag == &default_value {
                None
            } else {
                Some(::quarn::asn1::ContextSpecificRef {
                    tag_number: ::quarn::TagNumber::N2,
                    tag_mode: ::quarn::TagMode::Explicit,
                    value: &self.flag,
                })
            }
        }
        .encode(writer)?;
        ::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N3,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &::quarn::asn1::Ia5StringRef::new(self.host)?,
        }
        .encode(writer)?;
        self.label
            .as_ref()
            .map(|field| quarn::Result::Ok(::quarn::asn1::PrintableStringRef::new(field)?))
            .transpose()?
            .as_ref()
            .map(|field| ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N4,
                tag_mode: ::quarn::TagMode::Implicit,
                value: field,
            })
            .encode(writer)?;
        ::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N5,
            tag_mode: ::quarn::TagMode::Implicit,
            value: &self.items,
        }
        .encode(writer)?;
        self.extra
            .as_ref()
            .map(|field| ::quarn::asn1::ContextSpecificRef {
                tag_number: ::quarn::TagNumber::N6,
                tag_mode: ::quarn::TagMode::Explicit,
                value: field,
            })
            .encode(writer)?;
        ::quarn::asn1::GeneralizedTime::try_from(self.at)?.encode(writer)?;
        ::quarn::asn1::BitStringRef::try_from(self.bits)?.encode(writer)?;
        self.until
            .as_ref()
            .map(|field| quarn::Result::Ok(::quarn::asn1::UtcTime::try_from(field)?))
            .transpose()?
            .encode(writer)?;
        ::quarn::asn1::ContextSpecificRef {
            tag_number: ::quarn::TagNumber::N7,
            tag_mode: ::quarn::TagMode::Explicit,
            value: &self.last,
        }
        .encode(writer)?;
        Ok(())
    }
}

impl<'a> ::quarn::Sequence<'a> for Fields<'a> {}

/// The derived `ValueOrd` of a struct with `type` entries on its fields.
#[derive(Clone, Debug, PartialEq, Eq)]
struct Entry<'a> {
    /// `type = "UTF8String"`.
    key: &'a str,
    /// `type = "OCTET STRING"`.
    data: &'a [u8],
}

impl<'a> ::quarn::ValueOrd for Entry<'a> {
    fn value_cmp(&self, other: &Self) -> ::quarn::Result<::core::cmp::Ordering> {
        #[allow(unused_imports)]
        use ::quarn::{QuarnOrd, ValueOrd};
        match ::quarn::asn1::Utf8StringRef::new(self.key)?
            .quarn_cmp(&::quarn::asn1::Utf8StringRef::new(other.key)?)?
        {
            ::core::cmp::Ordering::Equal => (),
            other => return Ok(other),
        }
        match ::quarn::asn1::OctetStringRef::new(self.data)?
            .quarn_cmp(&::quarn::asn1::OctetStringRef::new(other.data)?)?
        {
            ::core::cmp::Ordering::Equal => (),
            other => return Ok(other),
        }
        Ok(::core::cmp::Ordering::Equal)
    }
}

fn at_second(seconds: u64) -> SystemTime {
    UNIX_EPOCH + Duration::from_secs(seconds)
}

#[test]
fn algorithm_identifier_round_trips_with_and_without_parameters() {
    // sha256WithRSAEncryption with NULL parameters, and ecPublicKey with a curve OID, as openssl
    // writes them into certificates.
    let cases = [
        "300d06092a864886f70d01010b0500",
        "301306072a8648ce3d020106082a8648ce3d030107",
        "300a06082a8648ce3d040302",
    ];
    let [rsa, ecdsa_p256, ecdsa] = cases.map(hex);
    for der in [&rsa, &ecdsa_p256, &ecdsa] {
        let id = AlgorithmIdentifier::from_der(der).unwrap();
        assert_eq!(id.to_der().unwrap(), *der);
    }
    let ecdsa = AlgorithmIdentifier::from_der(&ecdsa).unwrap();
    assert_eq!(ecdsa.algorithm.to_string(), "1.2.840.10045.4.3.2");
    assert_eq!(ecdsa.parameters, None);
    let rsa = AlgorithmIdentifier::from_der(&rsa).unwrap();
    assert_eq!(rsa.parameters.unwrap().tag(), Tag::Null);
}

#[test]
fn algorithm_identifier_rejects_what_does_not_fit() {
    let cases: &[(&str, ErrorKind)] = &[
        // Two parameters where at most one belongs.
        (
            "300f06092a864886f70d01010b05000500",
            ErrorKind::TrailingData {
                decoded: Length::new(13),
                remaining: Length::new(2),
            },
        ),
        // The algorithm missing.
        (
            "30020500",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::ObjectIdentifier),
                actual: Tag::Null,
            },
        ),
        // A SET where the SEQUENCE belongs.
        (
            "310a06082a8648ce3d040302",
            ErrorKind::TagUnexpected {
                expected: Some(Tag::Sequence),
                actual: Tag::Set,
            },
        ),
    ];
    for (der, kind) in cases {
        let err = AlgorithmIdentifier::from_der(&hex(der)).unwrap_err();
        assert_eq!(err.kind(), *kind, "{der}");
    }
}

#[test]
fn time_choice_picks_the_alternative_by_tag() {
    let utc = hex("170d3235303130313030303030305a");
    let generalized = hex("180f32303530303130313030303030305a");
    let Time::UtcTime(time) = Time::from_der(&utc).unwrap() else {
        panic!("UTCTime alternative expected");
    };
    assert_eq!(
        SystemTime::try_from(time).unwrap(),
        at_second(1_735_689_600)
    );
    let Time::GeneralTime(time) = Time::from_der(&generalized).unwrap() else {
        panic!("GeneralizedTime alternative expected");
    };
    assert_eq!(
        SystemTime::try_from(time).unwrap(),
        at_second(2_524_608_000)
    );
    for der in [utc, generalized] {
        assert_eq!(Time::from_der(&der).unwrap().to_der().unwrap(), der);
    }
    let err = Time::from_der(&hex("0500")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: None,
            actual: Tag::Null
        }
    );
    assert_eq!(Option::<Time>::from_der(&hex("")).unwrap(), None);
}

#[test]
fn body_choice_round_trips_every_alternative() {
    let cases: &[(&str, &str)] = &[
        ("Data", "3003020105"),
        ("Name", "0c026869"),
        ("Number", "a003020107"),
        ("Flag", "8101ff"),
        ("Count", "020109"),
    ];
    for (alternative, der) in cases {
        let der = hex(der);
        let body = Body::from_der(&der).unwrap();
        assert!(format!("{body:?}").starts_with(alternative), "{body:?}");
        assert_eq!(body.to_der().unwrap(), der, "{alternative}");
    }
}

#[test]
fn body_choice_refuses_an_any_it_cannot_write_faithfully() {
    let integer = Any::new(Tag::Integer, &[1]).unwrap();
    let err = Body::Data(integer).to_der().unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::TagUnexpected {
            expected: Some(Tag::Sequence),
            actual: Tag::Integer
        }
    );
    // An explicit tag on a primitive encoding is not the Number alternative.
    assert!(Body::from_der(&hex("8003020107")).is_err());
}

#[test]
fn optional_choice_is_absent_at_other_tags() {
    let der = hex("30060201090101ff");
    let pair: Vec<Any> = Vec::from_der(&der).unwrap();
    assert_eq!(pair.len(), 2);
    // Inside the SEQUENCE: an INTEGER that Body takes, then a BOOLEAN that it does not.
    let mut reader = SliceReader::new(&der[2..]).unwrap();
    assert_eq!(
        reader.decode::<Option<Body>>().unwrap(),
        Some(Body::Count(9))
    );
    assert_eq!(reader.decode::<Option<Body>>().unwrap(), None);
    assert!(reader.decode::<bool>().unwrap());
    assert_eq!(reader.decode::<Option<Body>>().unwrap(), None);
}

#[test]
fn enumerated_decodes_known_values_only() {
    assert_eq!(
        Reason::from_der(&hex("0a0108")).unwrap(),
        Reason::RemoveFromCrl
    );
    assert_eq!(Reason::KeyCompromise.to_der().unwrap(), hex("0a0101"));
    let err = Reason::from_der(&hex("0a0103")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::Value {
            tag: Tag::Enumerated
        }
    );
    assert_eq!(err.position(), Some(Length::new(3)));
    let err = Reason::from_der(&hex("0a01ff")).unwrap_err();
    assert_eq!(
        err.kind(),
        ErrorKind::OutOfRange {
            tag: Tag::Enumerated
        }
    );
}

fn sample_fields() -> Fields<'static> {
    Fields {
        plain: 5,
        name: "name",
        data: Some(vec![1, 2]),
        version: 1,
        explicit: 300,
        optional: Some(true),
        flag: false,
        host: "example.org",
        label: Some("Label".to_owned()),
        items: vec![1, 2],
        extra: Some(Any::new(Tag::Null, &[]).unwrap()),
        at: at_second(1_700_000_000) + Duration::from_millis(250),
        bits: &[0xa5],
        until: Some(at_second(1_800_000_000)),
        last: 7,
    }
}

#[test]
fn every_field_form_round_trips() {
    let fields = sample_fields();
    let der = fields.to_der().unwrap();
    let expected = hex("3066
         020105
         0c046e616d65
         04020102
         a004 0202012c
         a103 0101ff
         a30d 160b6578616d706c652e6f7267
         8405 4c6162656c
         a506 020101 020102
         a602 0500
         1812 32303233313131343232313332302e32355a
         03 02 00a5
         170d 3237303131353038303030305a
         a703 020107");
    assert_eq!(der, expected);
    assert_eq!(Fields::from_der(&der).unwrap(), fields);
}

#[test]
fn absent_and_default_fields_are_left_out() {
    let fields = Fields {
        data: None,
        version: 3,
        optional: None,
        flag: true,
        label: None,
        extra: None,
        until: None,
        ..sample_fields()
    };
    let der = fields.to_der().unwrap();
    assert_eq!(Fields::from_der(&der).unwrap(), fields);
    let with_defaults = Fields {
        version: 1,
        flag: false,
        ..fields.clone()
    };
    let shorter = with_defaults.to_der().unwrap();
    // The version INTEGER (3 bytes) and the [2] flag (5 bytes) are gone.
    assert_eq!(shorter.len() + 8, der.len());
    assert_eq!(Fields::from_der(&shorter).unwrap(), with_defaults);
}

#[test]
fn an_unknown_field_before_an_extensible_one_is_an_error_not_skipped() {
    let fields = Fields {
        extra: None,
        ..sample_fields()
    };
    let der = fields.to_der().unwrap();
    // Put an unknown `[6] { NULL }` just before the `[7]` field, where a newer peer would.
    let content = Any::from_der(&der).unwrap().value();
    let at_last = content.len() - 5;
    let mut extended_content = content[..at_last].to_vec();
    extended_content.extend_from_slice(&hex("a6020500"));
    extended_content.extend_from_slice(&content[at_last..]);
    let extended = Any::new(Tag::Sequence, &extended_content)
        .unwrap()
        .to_der()
        .unwrap();
    assert!(Fields::from_der(&extended).is_err());
}

#[test]
fn required_context_specific_field_reports_its_tag() {
    let der = sample_fields().to_der().unwrap();
    // Renumber the `[0]` field to `[9]`.
    let mut renumbered = der.clone();
    let at = der
        .windows(2)
        .position(|pair| pair == [0xa0, 0x04])
        .unwrap();
    renumbered[at] = 0xa9;
    let err = Fields::from_der(&renumbered).unwrap_err();
    let expected = Tag::ContextSpecific {
        constructed: false,
        number: TagNumber::N0,
    };
    assert_eq!(err.kind(), ErrorKind::Value { tag: expected });
    assert!(err.position().is_some());
}

#[test]
fn set_of_sequences_sorts_by_encoding() {
    let sha256 = hex("300d06092a864886f70d01010b0500");
    let ecdsa = hex("300a06082a8648ce3d040302");
    let sha256 = AlgorithmIdentifier::from_der(&sha256).unwrap();
    let ecdsa = AlgorithmIdentifier::from_der(&ecdsa).unwrap();
    let set = SetOf::try_from(vec![sha256.clone(), ecdsa.clone()]).unwrap();
    // The shorter encoding sorts first: its length octet is smaller.
    assert_eq!(set.as_slice(), [ecdsa.clone(), sha256.clone()]);
    let der = set.to_der().unwrap();
    assert_eq!(SetOf::<AlgorithmIdentifier>::from_der(&der).unwrap(), set);
    assert_eq!(ecdsa.value_cmp(&sha256).unwrap(), std::cmp::Ordering::Less);
}

#[test]
fn value_ord_with_types_compares_the_runtime_forms() {
    let a = Entry {
        key: "a",
        data: &[9],
    };
    let b = Entry {
        key: "b",
        data: &[0],
    };
    let a2 = Entry {
        key: "a",
        data: &[9, 0],
    };
    assert_eq!(a.value_cmp(&b).unwrap(), std::cmp::Ordering::Less);
    assert_eq!(a2.value_cmp(&a).unwrap(), std::cmp::Ordering::Greater);
    assert_eq!(a.value_cmp(&a.clone()).unwrap(), std::cmp::Ordering::Equal);
    let name = Body::Name("x".into());
    assert_eq!(
        name.value_cmp(&Body::Count(1)).unwrap(),
        std::cmp::Ordering::Less
    );
    assert_eq!(
        Body::Count(2).value_cmp(&Body::Count(10)).unwrap(),
        std::cmp::Ordering::Less
    );
}
