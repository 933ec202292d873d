//! Derive macros for the `quarn` ASN.1 DER library.
//!
//! Write the Rust type that mirrors the ASN.1 definition and derive its codec:
//!
//! | Derive | For | Gives |
//! |---|---|---|
//! | [`Sequence`](derive@Sequence) | a struct with named fields: an ASN.1 `SEQUENCE` | `quarn::DecodeValue`, `quarn::EncodeValue`, `quarn::Sequence` (and so `Decode`, `Encode`) |
//! | [`Set`](derive@Set) | a struct with named fields: an ASN.1 `SET`, its components in the canonical order of their tags | what `Sequence` gives, under the SET tag, and `quarn::Set` |
//! | [`Choice`](derive@Choice) | an enum of one-field tuple variants: an ASN.1 `CHOICE` | `quarn::Choice`, `quarn::Decode`, `quarn::EncodeValue`, `quarn::Tagged` |
//! | [`Enumerated`](derive@Enumerated) | a C-like enum with `#[repr(u8)]`, `#[repr(u16)]` or `#[repr(u32)]`: an ASN.1 `ENUMERATED` or `INTEGER` | `quarn::DecodeValue`, `quarn::EncodeValue`, `quarn::FixedTag`, `TryFrom<repr>` |
//! | [`ValueOrd`](derive@ValueOrd) | a struct with named fields, or an enum of one-field tuple variants | `quarn::ValueOrd` |
//!
//! A derive that cannot handle a type emits no code but one compile error, placed on the part of
//! the type that is at fault (the attribute entry, the field, the variant, the literal).
//!
//! The generated code names `::quarn`, so the crate that uses the derives depends on `quarn`
//! under that name.
//!
//! ```
//! use quarn::asn1::{Any, ObjectIdentifier};
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! /// `AlgorithmIdentifier ::= SEQUENCE { algorithm OBJECT IDENTIFIER, parameters ANY OPTIONAL }`
//! #[derive(Sequence, Debug, PartialEq)]
//! pub struct AlgorithmIdentifier<'a> {
//!     pub algorithm: ObjectIdentifier,
//!     pub parameters: Option<Any<'a>>,
//! }
//!
//! // sha256WithRSAEncryption with NULL parameters.
//! let der = [
//!     0x30, 0x0d, 0x06, 0x09, 0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x01, 0x01, 0x0b, 0x05, 0x00,
//! ];
//! let identifier = AlgorithmIdentifier::from_der(&der).unwrap();
//! assert_eq!(identifier.algorithm.to_string(), "1.2.840.113549.1.1.11");
//! assert_eq!(identifier.to_der().unwrap(), der);
//! ```
//!
//! An error of the generated code names the way from the outermost value down to the field,
//! alternative or `SEQUENCE OF` element where it arose, and the byte of the whole input where it
//! was found; `quarn::Error::path` gives the same as data:
//!
//! ```
//! # use quarn::asn1::{Any, ObjectIdentifier};
//! # use quarn::Decode;
//! # use quarn_derive::Sequence;
//! # #[derive(Sequence, Debug)]
//! # pub struct AlgorithmIdentifier<'a> {
//! #     pub algorithm: ObjectIdentifier,
//! #     pub parameters: Option<Any<'a>>,
//! # }
//! #[derive(Sequence, Debug)]
//! pub struct Algorithms<'a> {
//!     pub accepted: Vec<AlgorithmIdentifier<'a>>,
//! }
//!
//! // The second identifier's OID begins with a padding octet `80`.
//! let der = [
//!     0x30, 0x0c, 0x30, 0x0a, 0x30, 0x03, 0x06, 0x01, 0x2a, 0x30, 0x03, 0x06, 0x01, 0x80,
//! ];
//! let err = Algorithms::from_der(&der).unwrap_err();
//! assert_eq!(
//!     err.to_string(),
//!     "Algorithms.accepted[1].algorithm at byte 13: invalid OBJECT IDENTIFIER value"
//! );
//! ```
//!
#![doc = include_str!("docs/type_map.md")]
//!
//! # The `asn1` attribute
//!
//! All four derives read the helper attribute `#[asn1(key = "value", ...)]`, written on the type,
//! on a struct field or on an enum variant. Every value is a string literal, numbers and flags
//! too (`context_specific = "0"`, `optional = "true"`). Several `asn1` attributes on one item
//! count as one list; a key may be given once per item.
//!
//! | Key | Where | Values | Meaning | Needs of the field's type `T` |
//! |---|---|---|---|---|
//! | `tag_mode` | type; field or variant | `"EXPLICIT"`, `"explicit"`, `"IMPLICIT"`, `"implicit"` | the tagging of tagged fields; on the type it is the module's default (explicit when not given) for its tagged members and its own tag, and leaves untagged members as they are; a `Choice` variant's own `"IMPLICIT"` needs a tag key beside it | nothing more |
//! | `context_specific` | `Sequence` or `Set` struct; field or variant | `"0"` to `"4294967295"` | tagged `[n]` | explicit: `quarn::Decode` and `quarn::Encode`; implicit: `quarn::DecodeValue`, `quarn::FixedTag` and `quarn::Encode` |
//! | `application` | `Sequence` or `Set` struct; field or variant | `"0"` to `"4294967295"` | tagged `[APPLICATION n]` | as `context_specific` |
//! | `private` | `Sequence` or `Set` struct; field or variant | `"0"` to `"4294967295"` | tagged `[PRIVATE n]` | as `context_specific` |
//! | `universal` | `Sequence` or `Set` struct; field or variant | `"0"` to `"4294967295"` | tagged `[UNIVERSAL n]`, as a module of 1988 writes the later types (`[UNIVERSAL 12] IMPLICIT OCTET STRING` is a UTF8String's encoding); the tag is the runtime's `Tag` of that type where it has one | as `context_specific` |
//! | `optional` | field | `"true"`, `"false"` | ASN.1 `OPTIONAL`; the field is an `Option<T>`. A tagged field written `Option<…>` is optional without it | untagged: `quarn::Choice` (the test of the next tag; every fixed-tag type and every derived `Choice` has it) and `quarn::Encode` |
//! | `default` | field | a path, such as `"Default::default"`, or a literal: `"true"`, `"false"`, an integer such as `"0"` or `"-1"` | ASN.1 `DEFAULT`: the function that makes the default value, or the value itself; a field equal to it is not encoded, and `from_der` refuses it written out (`from_ber` takes it) | `PartialEq`, compared by reference (neither `Copy` nor `Clone`), and what `optional` needs |
//! | `extensible` | struct field | `"true"`, `"false"` | the type may be extended (`...`): the field is looked for with the runtime's field reader, where a runtime that supports extension markers skips unknown fields | nothing more |
//! | `type` | field or variant | `"BIT STRING"`, `"IA5String"`, `"GeneralizedTime"`, `"OCTET STRING"`, `"PrintableString"`, `"TeletexString"`, `"VideotexString"`, `"UTCTime"`, `"UTF8String"`, `"BMPString"`, `"VisibleString"`, `"NumericString"`, `"UniversalString"`, `"GeneralString"` | the ASN.1 type, for a Rust type that converts to and from it | `TryFrom` the runtime type, which is built from `&T`: text (`String`, `&str`) for the string types, bytes (`Vec<u8>`, `&[u8]`) for the two bit and octet strings, `SystemTime` (with `quarn`'s `std` feature) or the runtime time for the times; an `Option` of one of these when `optional` |
//! | `type` | `Enumerated` enum | `"ENUMERATED"`, `"INTEGER"` | the ASN.1 type of the enum (`ENUMERATED` when not given) | a `#[repr]` of `u8`, `u16` or `u32` |
//! | `other` | `Choice` variant; `Enumerated` variant; last `Sequence` field; one `Set` field | `"true"`, `"false"` | the values that the type does not list, kept to be passed on unchanged (an extensible type, `...`): the variant that takes every tag no other variant has, the variant that holds every number no other variant lists, the field that collects every component after the known ones (of a `Set`, every component of a tag that no other field has) | `Any` or `OwnedAny` for a `Choice` variant, the `#[repr]` type (`Name(u32)`) for an `Enumerated` one, `Vec<Any>` or `Vec<OwnedAny>` for a `Sequence` or `Set` field; no tag, `type`, `optional` or `default` beside it |
//! | `constructed` | field or variant | `"true"`, `"false"` | no effect: accepted so that older code compiles; the form of a tag follows from its mode and type | nothing more |
//!
//! A field without attributes needs `quarn::Decode` and `quarn::Encode`, and for `ValueOrd` a
//! struct field needs `quarn::Encode` (it is compared by its encoding) and an enum variant's value
//! `quarn::ValueOrd`.
//!
//! A type holds itself through a `Box`: a field or variant written `Box<T>`, or a field written
//! `Option<Box<T>>` (`Box` also as `std::boxed::Box` or `alloc::boxed::Box`), is decoded and
//! encoded through `T`'s own codecs, so `T` may be a `Sequence` or a `Choice` and needs what the
//! table says of the field's type; the box is only the storage. This holds untagged and tagged, for
//! a `Sequence` field and a `Choice` variant alike, but not with `type` or `default`, where the box
//! itself needs the runtime's traits, which it has only for a `Sequence`, as it has inside other
//! types (`Vec<Box<T>>`): a `Vec` or `SetOf` of `T` already keeps its values on the heap and needs
//! no box. A tag on a `Choice` is always explicit (X.680 31.2.7), also in a module with implicit
//! tags: such a field or variant is written with `tag_mode = "EXPLICIT"`, as LDAP's
//! `not [2] Filter` is. The reader's depth limit bounds how deep an input can make the recursion
//! go: past it, decoding is an error. Generic parameters and where clauses are carried over to the
//! impls as written, without added bounds: a bound that a field needs is written on the type.
//!
//! A field, a variant or a struct takes at most one of `context_specific`, `application`,
//! `private` and `universal`. On a type, `Sequence` accepts `tag_mode` and one tag, `ValueOrd` the same on a struct
//! (so that both derive on one type) and `tag_mode` alone on an enum, and `Choice` `tag_mode`
//! alone: a CHOICE has no tag of its own. `Enumerated` reads the type-level `type` and the
//! `#[repr]`; on its variants it accepts `other` alone.
//!
//! ## `context_specific` and `tag_mode`
//!
//! `[0] EXPLICIT` wraps the whole encoding of the value; `[1] IMPLICIT` replaces its tag. The
//! type's `tag_mode` is what ASN.1 calls the module's `EXPLICIT TAGS` or `IMPLICIT TAGS`; a field's
//! own `tag_mode` overrides it.
//!
//! ```
//! use quarn::asn1::OctetStringRef;
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! /// `Tagged ::= SEQUENCE { a [0] INTEGER, b [1] OCTET STRING }` in an `IMPLICIT TAGS` module,
//! /// except that `a` is written `[0] EXPLICIT`.
//! #[derive(Sequence, Debug, PartialEq)]
//! #[asn1(tag_mode = "IMPLICIT")]
//! struct Tagged<'a> {
//!     #[asn1(context_specific = "0", tag_mode = "EXPLICIT")]
//!     a: u8,
//!     #[asn1(context_specific = "1")]
//!     b: OctetStringRef<'a>,
//! }
//!
//! let der = [0x30, 0x09, 0xa0, 0x03, 0x02, 0x01, 0x05, 0x81, 0x02, 0xca, 0xfe];
//! let value = Tagged::from_der(&der).unwrap();
//! assert_eq!((value.a, value.b.as_bytes()), (5, &[0xca, 0xfe][..]));
//! assert_eq!(value.to_der().unwrap(), der);
//! ```
//!
//! ## `optional`
//!
//! An absent field decodes as `None`, and `None` encodes as nothing. Without a tag the field is
//! recognised by its own tag. A tagged field (`context_specific`, `application` or `private`)
//! whose type is written `Option<…>`, `core::option::Option<…>` or `std::option::Option<…>` (with
//! or without a leading `::`) is optional when `optional` is not given; a type alias of `Option`
//! cannot be seen by the derive and needs `optional = "true"`. `optional = "false"` keeps such a
//! field required: `None` is then written as the tag around nothing.
//!
//! ```
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! /// `BasicConstraints ::= SEQUENCE { cA BOOLEAN, pathLen [0] INTEGER OPTIONAL }`
//! #[derive(Sequence, Debug, PartialEq)]
//! struct Constraints {
//!     ca: bool,
//!     #[asn1(context_specific = "0", optional = "true")]
//!     path_len: Option<u8>,
//! }
//!
//! let without = Constraints { ca: true, path_len: None };
//! assert_eq!(without.to_der().unwrap(), [0x30, 0x03, 0x01, 0x01, 0xff]);
//! let with = Constraints { ca: true, path_len: Some(2) };
//! let der = with.to_der().unwrap();
//! assert_eq!(der, [0x30, 0x08, 0x01, 0x01, 0xff, 0xa0, 0x03, 0x02, 0x01, 0x02]);
//! assert_eq!(Constraints::from_der(&der).unwrap(), with);
//! ```
//!
//! ## `default`
//!
//! The path names a function without arguments that returns the default value; the field's type
//! needs `PartialEq`, as a value equal to the default is left out when encoding. The field is
//! compared and encoded by reference, so it need not be `Copy`. The decoder passes the function to
//! the runtime's `Reader::read_default`, which calls it for an absent field, so it returns exactly
//! the field's type: for a type with a lifetime it is generic over that lifetime
//! (`fn sha256<'a>() -> AlgorithmIdentifier<'a>`), as one returning `AlgorithmIdentifier<'static>`
//! fails to compile there. The common defaults of ASN.1 modules,
//! `BOOLEAN DEFAULT FALSE` or `INTEGER DEFAULT 0`, may be written as the literal itself:
//! `default = "false"`, `"true"`, or an integer (`"0"`, `"-1"`, `"0x10"`), which is the value of
//! the field's type. `default` cannot be combined with `optional = "true"` or with `type`.
//!
//! DER leaves a value equal to the default out, so `from_der` refuses one that is written out,
//! with the error `DEFAULT value encoded` at the value's first byte: accepting it would change the
//! bytes when encoding again, and with them any signature over them. `from_ber` accepts it, as BER
//! allows it, and encoding writes it out no more. Bytes that must be kept exactly as received are
//! kept undecoded, as a `quarn::asn1::Any` or the input itself.
//!
//! ```
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! /// `Extension ::= SEQUENCE { id INTEGER, critical BOOLEAN DEFAULT FALSE }`
//! #[derive(Sequence, Debug, PartialEq)]
//! struct Extension {
//!     id: u8,
//!     #[asn1(default = "false")]
//!     critical: bool,
//! }
//!
//! assert_eq!(Extension { id: 7, critical: false }.to_der().unwrap(), [0x30, 0x03, 0x02, 0x01, 0x07]);
//! assert_eq!(Extension::from_der(&[0x30, 0x03, 0x02, 0x01, 0x07]).unwrap().critical, false);
//! let critical = [0x30, 0x06, 0x02, 0x01, 0x07, 0x01, 0x01, 0xff];
//! assert_eq!(Extension::from_der(&critical).unwrap().critical, true);
//!
//! let written_out = [0x30, 0x06, 0x02, 0x01, 0x07, 0x01, 0x01, 0x00];
//! let err = Extension::from_der(&written_out).unwrap_err();
//! assert_eq!(
//!     err.to_string(),
//!     "Extension.critical at byte 5: DEFAULT value encoded, which DER leaves out"
//! );
//! let ber = Extension::from_ber(&written_out).unwrap();
//! assert_eq!(ber.to_der().unwrap(), [0x30, 0x03, 0x02, 0x01, 0x07]);
//! ```
//!
//! A default that holds an object identifier makes it from a constant: the function runs for
//! every decoded value without the field and in both passes of every encoding, and a constant
//! costs neither parsing nor allocation there.
//!
//! ```
//! use quarn::asn1::{Any, ObjectIdentifier};
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! const ID_SHA256: ObjectIdentifier = ObjectIdentifier::new("2.16.840.1.101.3.4.2.1");
//!
//! #[derive(Sequence, Debug, PartialEq)]
//! struct AlgorithmIdentifier<'a> {
//!     algorithm: ObjectIdentifier,
//!     parameters: Option<Any<'a>>,
//! }
//!
//! fn sha256<'a>() -> AlgorithmIdentifier<'a> {
//!     AlgorithmIdentifier { algorithm: ID_SHA256, parameters: None }
//! }
//!
//! /// `ESSCertIDv2 ::= SEQUENCE { hashAlgorithm AlgorithmIdentifier DEFAULT { algorithm
//! /// id-sha256 }, certHash OCTET STRING }` (RFC 5035), in part.
//! #[derive(Sequence, Debug, PartialEq)]
//! struct EssCertIdV2<'a> {
//!     #[asn1(default = "sha256")]
//!     hash_algorithm: AlgorithmIdentifier<'a>,
//!     cert_hash: &'a [u8],
//! }
//!
//! let id = EssCertIdV2 { hash_algorithm: sha256(), cert_hash: &[0xab] };
//! assert_eq!(id.to_der().unwrap(), [0x30, 0x03, 0x04, 0x01, 0xab]);
//! assert_eq!(EssCertIdV2::from_der(&[0x30, 0x03, 0x04, 0x01, 0xab]).unwrap(), id);
//! ```
//!
//! ## `extensible`
//!
//! For a type with an extension marker (`...`). The field is looked for with the runtime's field
//! reader (`ContextSpecific::decode_explicit`) instead of being read unconditionally, so that a
//! runtime which supports extension markers can pass over context-specific fields that a newer
//! peer sent and this version does not know. The `quarn` in this repository never skips: it cannot
//! tell an unknown field from a misplaced or repeated known one, and dropping either would lose
//! data, so there an unknown field stays an error.
//!
//! ```
//! use quarn::Decode;
//! use quarn_derive::Sequence;
//!
//! #[derive(Sequence, Debug, PartialEq)]
//! struct Versioned {
//!     #[asn1(context_specific = "2", extensible = "true")]
//!     value: u8,
//! }
//!
//! let der = [0x30, 0x05, 0xa2, 0x03, 0x02, 0x01, 0x09];
//! assert_eq!(Versioned::from_der(&der).unwrap(), Versioned { value: 9 });
//! ```
//!
//! ## `type`
//!
//! The field's Rust type is decoded through the runtime type of the ASN.1 type named (with
//! `TryInto`) and encoded by building that type from the field's value.
//!
//! ```
//! use quarn::asn1::DateTime;
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//! use std::time::SystemTime;
//!
//! /// `Stamp ::= SEQUENCE { at GeneralizedTime }`, held as a `SystemTime`.
//! #[derive(Sequence, Debug, PartialEq)]
//! struct Stamp {
//!     #[asn1(type = "GeneralizedTime")]
//!     at: SystemTime,
//! }
//!
//! let der = *b"\x30\x11\x18\x0f20500101000000Z";
//! let stamp = Stamp::from_der(&der).unwrap();
//! let expected = DateTime::new(2050, 1, 1, 0, 0, 0).unwrap();
//! assert_eq!(stamp.at, SystemTime::try_from(expected).unwrap());
//! assert_eq!(stamp.to_der().unwrap(), der);
//! ```
//!
//! The five string types after `UTF8String` check their character sets both ways: a value
//! outside the set is an error when building the runtime type, as when decoding. `BMPString`
//! (UCS-2) and `UniversalString` (UCS-4) are not UTF-8 on the wire, so their runtime types,
//! `quarn::asn1::BmpString` and `quarn::asn1::UniversalString`, own a `String` and convert to
//! `String` fields; `GeneralString` is taken as IA5 text, which is how Kerberos uses it.
//!
//! ```
//! use quarn::{Decode, Encode};
//! use quarn_derive::Choice;
//!
//! /// X.509's `DisplayText ::= CHOICE { visibleString VisibleString (SIZE (1..200)),
//! /// bmpString BMPString (SIZE (1..200)), utf8String UTF8String (SIZE (1..200)) }`, in part.
//! #[derive(Choice, Debug, PartialEq)]
//! enum DisplayText {
//!     #[asn1(type = "VisibleString")]
//!     Visible(String),
//!     #[asn1(type = "BMPString")]
//!     Bmp(String),
//! }
//!
//! let bmp = DisplayText::Bmp("Ω".to_owned());
//! assert_eq!(bmp.to_der().unwrap(), [0x1e, 0x02, 0x03, 0xa9]);
//! assert_eq!(DisplayText::from_der(&[0x1e, 0x02, 0x03, 0xa9]).unwrap(), bmp);
//! // A control character is not in VisibleString.
//! assert!(DisplayText::Visible("\n".to_owned()).to_der().is_err());
//! ```
//!
//! ## `application`, `private` and tag numbers
//!
//! `application = "n"` and `private = "n"` tag a field or variant `[APPLICATION n]` or
//! `[PRIVATE n]`, exactly as `context_specific = "n"` tags it `[n]`: with `tag_mode`,
//! `optional`, `default` and `type` alike. Numbers above 30 are written in the high-tag-number
//! form, and the runtime reads them in that form only, in the fewest octets.
//!
//! ```
//! use quarn::{Decode, Encode};
//! use quarn_derive::Choice;
//!
//! /// SNMP's `ApplicationSyntax`, in part: `Counter32 ::= [APPLICATION 1] IMPLICIT INTEGER` and
//! /// `TimeTicks ::= [APPLICATION 3] IMPLICIT INTEGER`.
//! #[derive(Choice, Debug, PartialEq)]
//! #[asn1(tag_mode = "IMPLICIT")]
//! enum ApplicationSyntax {
//!     #[asn1(application = "1")]
//!     Counter32(u32),
//!     #[asn1(application = "3")]
//!     TimeTicks(u32),
//!     #[asn1(private = "1000")]
//!     Vendor(u32),
//! }
//!
//! assert_eq!(ApplicationSyntax::TimeTicks(100).to_der().unwrap(), [0x43, 0x01, 0x64]);
//! let der = [0xdf, 0x87, 0x68, 0x01, 0x07];
//! assert_eq!(ApplicationSyntax::from_der(&der).unwrap(), ApplicationSyntax::Vendor(7));
//! ```
//!
//! ## A tag on the `Sequence` itself
//!
//! `#[asn1(application = "n")]` (or `private`, or `context_specific`) on the struct gives the
//! SEQUENCE type a tag of its own, which becomes its `FixedTag`, so the type carries it wherever
//! it stands: at the top level, as a field, as a `Choice` alternative without attributes, in a
//! `Vec` or `SetOf`. The type's `tag_mode` decides how: `IMPLICIT` replaces the SEQUENCE tag
//! (LDAP's `BindRequest ::= [APPLICATION 0] SEQUENCE` in an `IMPLICIT TAGS` module); `EXPLICIT`,
//! the default, wraps the whole SEQUENCE (Kerberos' `Ticket ::= [APPLICATION 1] SEQUENCE` in an
//! `EXPLICIT TAGS` module). The fields keep the same `tag_mode` as their default.
//!
//! ```
//! use quarn::asn1::OctetStringRef;
//! use quarn::{Decode, Encode};
//! use quarn_derive::{Choice, Sequence};
//!
//! /// `BindRequest ::= [APPLICATION 0] SEQUENCE { version INTEGER, name LDAPDN,
//! /// authentication CHOICE { simple [0] OCTET STRING } }`, IMPLICIT TAGS.
//! #[derive(Sequence, Debug, PartialEq)]
//! #[asn1(application = "0", tag_mode = "IMPLICIT")]
//! struct BindRequest<'a> {
//!     version: u8,
//!     name: OctetStringRef<'a>,
//!     #[asn1(context_specific = "0")]
//!     simple: OctetStringRef<'a>,
//! }
//!
//! /// `Ticket ::= [APPLICATION 1] SEQUENCE { tkt-vno [0] INTEGER }`, EXPLICIT TAGS.
//! #[derive(Sequence, Debug, PartialEq)]
//! #[asn1(application = "1")]
//! struct Ticket {
//!     #[asn1(context_specific = "0")]
//!     tkt_vno: u8,
//! }
//!
//! /// The two are told apart by their own tags.
//! #[derive(Choice, Debug, PartialEq)]
//! enum Message<'a> {
//!     Bind(BindRequest<'a>),
//!     Ticket(Ticket),
//! }
//!
//! let bind = [0x60, 0x0a, 0x02, 0x01, 0x03, 0x04, 0x01, b'x', 0x80, 0x02, b'p', b'w'];
//! let Message::Bind(request) = Message::from_der(&bind).unwrap() else { panic!() };
//! assert_eq!(request.simple.as_bytes(), b"pw");
//! let ticket = [0x61, 0x07, 0x30, 0x05, 0xa0, 0x03, 0x02, 0x01, 0x05];
//! assert_eq!(Message::from_der(&ticket).unwrap(), Message::Ticket(Ticket { tkt_vno: 5 }));
//! assert_eq!(Ticket { tkt_vno: 5 }.to_der().unwrap(), ticket);
//! ```
//!
//! The examples `kerberos`, `ldap` and `snmp` in this repository write larger parts of those
//! protocols this way.
//!
//! ## `other`: types that keep what they do not know
//!
//! A protocol grows: a newer peer sends a CHOICE alternative, an ENUMERATED number or a SEQUENCE
//! component that the type does not list. With `other`, the type keeps such a value as it came
//! and encodes it back unchanged, so that a receiver can pass on what it does not understand;
//! without it, the value is an error. A type without `other` costs nothing more for it.
//!
//! - On one `Choice` variant of type `Any`, or `OwnedAny`, which owns the value and joins what BER
//!   sends in segments: the variant takes every tag that no other variant has, wherever it stands
//!   among them. It has no tag of its own, and a CHOICE has at most one. Every tag is then the
//!   CHOICE's, so an optional field of it takes whatever value comes next.
//! - On one `Enumerated` tuple variant holding the `#[repr]` type: the variant holds every number
//!   that no other variant lists. A listed number always decodes as its own variant.
//! - On the last `Sequence` field, a `Vec<Any>` or `Vec<OwnedAny>`: the components after the known
//!   fields, written back in place after them. A component that an optional field before it could
//!   take is out of its place there (DER keeps the known components first) and an error, not an
//!   unknown one.
//!
//! ```
//! use quarn::asn1::{Any, Ia5StringRef};
//! use quarn::{Decode, Encode, Tag, TagNumber};
//! use quarn_derive::{Choice, Enumerated, Sequence};
//!
//! /// A `GeneralName` that knows two alternatives and keeps the others.
//! #[derive(Choice, Debug, PartialEq)]
//! #[asn1(tag_mode = "IMPLICIT")]
//! enum GeneralName<'a> {
//!     #[asn1(context_specific = "1")]
//!     Rfc822Name(Ia5StringRef<'a>),
//!     #[asn1(context_specific = "2")]
//!     DnsName(Ia5StringRef<'a>),
//!     #[asn1(other = "true")]
//!     Other(Any<'a>),
//! }
//!
//! /// `resultCode ENUMERATED { success (0), operationsError (1), ... }`
//! #[derive(Enumerated, Clone, Copy, Debug, PartialEq)]
//! #[repr(u32)]
//! enum ResultCode {
//!     Success = 0,
//!     OperationsError = 1,
//!     #[asn1(other = "true")]
//!     Other(u32),
//! }
//!
//! /// `Message ::= SEQUENCE { id INTEGER, code ENUMERATED, ... }`
//! #[derive(Sequence, Debug, PartialEq)]
//! struct Message<'a> {
//!     id: u32,
//!     code: ResultCode,
//!     #[asn1(other = "true")]
//!     extensions: Vec<Any<'a>>,
//! }
//!
//! // x400Address, `[3]` around an ORAddress SEQUENCE.
//! let x400 = [0xa3, 0x03, 0x30, 0x01, 0x00];
//! let name = GeneralName::from_der(&x400).unwrap();
//! assert!(matches!(name, GeneralName::Other(raw) if raw.tag().number() == TagNumber::N3));
//! assert_eq!(name.to_der().unwrap(), x400);
//!
//! // Code 76, which the type does not list, and a BOOLEAN added after the known components.
//! let der = [0x30, 0x09, 0x02, 0x01, 0x07, 0x0a, 0x01, 0x4c, 0x01, 0x01, 0xff];
//! let message = Message::from_der(&der).unwrap();
//! assert_eq!(message.code, ResultCode::Other(76));
//! assert_eq!(message.extensions[0].tag(), Tag::Boolean);
//! assert_eq!(message.to_der().unwrap(), der);
//! ```
//!
//! ## `Any` under an implicit tag
//!
//! An implicit tag takes the place of the value's own, so what the value was is not in the
//! encoding. A field or variant of type `Any` under an implicit tag (CMS `kekri [2]`, GeneralName
//! `x400Address [3]`) takes the tagged value in either form and holds the tag as read, constructed
//! bit included, with the content octets: it encodes back under the same tag to the same bytes.
//! `quarn::asn1::Any::decode_as` does not apply to it, as its tag is the implicit one; decoding
//! its content needs the type that the tag stood for.
//!
//! ```
//! use quarn::asn1::Any;
//! use quarn::{Decode, Encode, Tag, TagNumber};
//! use quarn_derive::Choice;
//!
//! #[derive(Choice, Debug, PartialEq)]
//! enum RecipientInfo<'a> {
//!     Ktri(Any<'a>),
//!     #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
//!     Kekri(Any<'a>),
//! }
//!
//! let kekri = [0xa2, 0x03, 0x02, 0x01, 0x04];
//! let info = RecipientInfo::from_der(&kekri).unwrap();
//! let RecipientInfo::Kekri(raw) = info else { panic!() };
//! assert_eq!(raw.tag(), Tag::ContextSpecific { constructed: true, number: TagNumber::N2 });
//! assert_eq!(raw.value(), [0x02, 0x01, 0x04]);
//! assert_eq!(info.to_der().unwrap(), kekri);
//! ```
//!
//! ## `ANY DEFINED BY`
//!
//! An open type chosen by an identifier beside it (AlgorithmIdentifier's `parameters` by
//! `algorithm`, CMS `content` by `contentType`, an attribute's values by its type) is an `Any`
//! field. The type reads it once the identifier is known, in a `match` on the identifier (against
//! `ObjectIdentifier` constants, which are patterns) whose last arm keeps what it does not know, with `quarn::asn1::Any::decode_as` (for a CHOICE such as
//! DirectoryString, as the alternative that `any.tag()` names). Extension's `extnValue`, chosen by
//! `extnID`, is an OCTET STRING that holds the encoding: `T::from_der(value.as_bytes())`.
//!
//! ```
//! use quarn::asn1::{Any, ObjectIdentifier};
//! use quarn::{Decode, Encode};
//! use quarn_derive::Sequence;
//!
//! #[derive(Sequence)]
//! struct AlgorithmIdentifier<'a> {
//!     algorithm: ObjectIdentifier,
//!     parameters: Option<Any<'a>>,
//! }
//!
//! #[derive(Debug, PartialEq)]
//! enum Parameters<'a> {
//!     /// id-ecPublicKey: the named curve.
//!     NamedCurve(ObjectIdentifier),
//!     /// rsaEncryption: NULL.
//!     Rsa,
//!     /// Any other algorithm, kept as it came.
//!     Other(Option<Any<'a>>),
//! }
//!
//! impl<'a> AlgorithmIdentifier<'a> {
//!     fn parameters(&self) -> quarn::Result<Parameters<'a>> {
//!         const EC_PUBLIC_KEY: ObjectIdentifier = ObjectIdentifier::new("1.2.840.10045.2.1");
//!         const RSA_ENCRYPTION: ObjectIdentifier = ObjectIdentifier::new("1.2.840.113549.1.1.1");
//!         Ok(match (&self.algorithm, self.parameters) {
//!             (&EC_PUBLIC_KEY, Some(curve)) => Parameters::NamedCurve(curve.decode_as()?),
//!             (&RSA_ENCRYPTION, Some(null)) => {
//!                 null.decode_as::<quarn::asn1::Null>()?;
//!                 Parameters::Rsa
//!             }
//!             (_, other) => Parameters::Other(other),
//!         })
//!     }
//! }
//!
//! // id-ecPublicKey with prime256v1.
//! let der = [
//!     0x30, 0x13, 0x06, 0x07, 0x2a, 0x86, 0x48, 0xce, 0x3d, 0x02, 0x01, 0x06, 0x08, 0x2a, 0x86,
//!     0x48, 0xce, 0x3d, 0x03, 0x01, 0x07,
//! ];
//! let identifier = AlgorithmIdentifier::from_der(&der).unwrap();
//! let Parameters::NamedCurve(curve) = identifier.parameters().unwrap() else { panic!() };
//! assert_eq!(curve.to_string(), "1.2.840.10045.3.1.7");
//! assert_eq!(identifier.to_der().unwrap(), der);
//! ```
//!
//! An `Any` borrows the input, so `from_ber` refuses one that holds a string sent in segments, as
//! a streaming CMS signer or PKCS #12 writer sends the content. Such a field is a
//! `quarn::asn1::OwnedAny`, which owns its value, joins the segments at every level of it, takes
//! no lifetime, and reads its content with `decode_as` in the same way.
//!
//! ## `constructed`
//!
//! Accepted and checked like every key, and otherwise without effect. The form of a tag is
//! derived as X.690 says: an explicit tag is always constructed, as it wraps a whole encoding; an
//! implicit tag keeps the form of the tag it replaces, constructed over a `SEQUENCE`, `SET`,
//! `SEQUENCE OF` or `SET OF`, primitive over an `INTEGER` or a string. The generated code reads
//! that form from the inner type (`quarn::FixedForm`), for `Choice` variants and `Sequence` fields
//! alike, and a `Choice` decodes a variant's tag in that form only.
//!
#![doc = include_str!("docs/worked_module.md")]
//!
//! # How it works
//!
//! The work happens in a C++ core; this crate registers the derives and carries the compiler's
//! tokens to the core and back (see `bridge`).
//!
//! To read what the derives write for your types, on stable Rust, install this package's
//! `quarn-expand` binary once (`cargo install --path .` in a checkout of it) and run it on a source
//! file of your crate (`quarn-expand src/types.rs [TYPE...]`): it runs the same core over the file
//! and prints each type's impls, or the errors as the compiler would. It sees no types, so what the
//! compiler rejects after expanding (a field type without the traits the impls use) only
//! `cargo check` shows.

extern crate proc_macro;

mod bridge;
mod core_abi;

use core_abi::Derive;
use proc_macro::TokenStream;

/// Derives the codec of an ASN.1 `CHOICE` for an enum whose every variant wraps one value.
///
/// Decoding peeks at the next tag and decodes the variant that has it; encoding writes the value
/// held, under the variant's tag. A variant's tag comes from its `asn1` attribute:
///
/// - `context_specific = "n"`, `application = "n"` or `private = "n"`: `[n]`, `[APPLICATION n]`
///   or `[PRIVATE n]`, explicit or implicit as `tag_mode` says (the variant's own, else the
///   enum's). An explicit tag is constructed; an implicit one has the form of the inner type's own
///   tag, and the variant decodes from that form only. With `type` as well, the value is converted
///   to that ASN.1 type and then tagged.
/// - `type = "..."`: the universal tag of that ASN.1 type; the value converts to and from the
///   runtime type.
/// - neither: the inner type's own tags, so the variant's type must be a plain path type such as
///   `UtcTime` or `Certificate<'a>`. A type to which the runtime gives one tag (`UtcTime`,
///   `ObjectIdentifier`, `u8`, `String`, `Any` as a `SEQUENCE`, ...) is matched by its
///   `quarn::FixedTag`. Any other type, such as a nested `Choice`, a `Sequence` of your own or a
///   type parameter, is asked by its `quarn::Choice::can_decode`, and needs
///   `quarn::Choice`, `quarn::EncodeValue` and `quarn::Tagged`. Types are told apart by the last
///   segment of the path, so a type of your own named like one of the runtime's is taken for it.
///   A variant written `Box<T>` is told apart by `T`, whatever `T` is.
///
/// The enum's `tag_mode` is its module's tagging default, which applies to the variants with a tag
/// key and leaves the others untagged; a variant's own `tag_mode = "IMPLICIT"` needs a tag key (a
/// `CHOICE` itself cannot be tagged implicitly). `extensible` is not allowed, and so is a tag on
/// the enum itself. Two variants with the same tag are a compile error on the later one, as no
/// decoder could tell them apart: tags from tag keys, from `type`, and from the runtime's types
/// (`u8` and `u16` are both `INTEGER`, every `Vec` a `SEQUENCE OF`, `String` and `Utf8StringRef`
/// both `UTF8String`) are compared. The tags of other types, which only the compiler knows (your
/// own `Sequence` or `Choice` types, type parameters), are not checked: there the first variant in
/// declaration order that takes a tag decodes it. The enum's generics and where clause are carried
/// over to the impls; its first lifetime parameter, if any, is the lifetime of the decoded input.
///
/// ```
/// use quarn::asn1::{GeneralizedTime, Ia5StringRef, UtcTime};
/// use quarn::{Decode, Encode, Tag, TagNumber};
/// use quarn_derive::Choice;
///
/// /// `Time ::= CHOICE { utcTime UTCTime, generalTime GeneralizedTime }`
/// #[derive(Choice, Debug, PartialEq)]
/// enum Time {
///     #[asn1(type = "UTCTime")]
///     UtcTime(UtcTime),
///     GeneralTime(GeneralizedTime),
/// }
///
/// let der = *b"\x17\x0d491231235959Z";
/// let time = Time::from_der(&der).unwrap();
/// assert!(matches!(time, Time::UtcTime(_)));
/// assert_eq!(time.to_der().unwrap(), der);
///
/// /// Part of `GeneralName`, from a module with `IMPLICIT TAGS`.
/// #[derive(Choice, Debug, PartialEq)]
/// #[asn1(tag_mode = "IMPLICIT")]
/// enum Name<'a> {
///     #[asn1(context_specific = "1")]
///     Email(Ia5StringRef<'a>),
///     #[asn1(context_specific = "2")]
///     Dns(Ia5StringRef<'a>),
/// }
///
/// let der = [0x82, 0x06, b'a', b'.', b't', b'e', b's', b't'];
/// let name = Name::from_der(&der).unwrap();
/// assert_eq!(name, Name::Dns(Ia5StringRef::new("a.test").unwrap()));
/// assert_eq!(name.to_der().unwrap(), der);
/// let unknown = [0x86, 0x01, b'x'];
/// assert!(Name::from_der(&unknown).is_err());
/// assert!(<Name as quarn::Choice>::can_decode(Tag::ContextSpecific {
///     constructed: false,
///     number: TagNumber::N1,
/// }));
///
/// /// `DisplayText` (shortened) as an alternative of a larger CHOICE: it is recognised by its own
/// /// tags.
/// #[derive(Choice, Debug, PartialEq)]
/// enum DisplayText {
///     #[asn1(type = "IA5String")]
///     Ia5(String),
///     #[asn1(type = "UTF8String")]
///     Utf8(String),
/// }
///
/// #[derive(Choice, Debug, PartialEq)]
/// enum Notice {
///     Text(DisplayText),
///     #[asn1(context_specific = "0")]
///     Number(u32),
/// }
///
/// let notice = Notice::from_der(b"\x0c\x02hi").unwrap();
/// assert_eq!(notice, Notice::Text(DisplayText::Utf8("hi".into())));
/// assert_eq!(notice.to_der().unwrap(), b"\x0c\x02hi");
/// ```
#[proc_macro_derive(Choice, attributes(asn1))]
pub fn derive_choice(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Choice, input)
}

/// Derives the codec of an ASN.1 `ENUMERATED` (or `INTEGER`) for a C-like enum.
///
/// The enum needs `#[repr(u8)]`, `#[repr(u16)]` or `#[repr(u32)]`, an integer literal as the
/// discriminant of every variant, and `Copy` (the value is encoded as `*self as repr`). A number
/// that no variant has does not decode, unless one tuple variant marked `#[asn1(other = "true")]`
/// holds it as the `repr` type (`Other(u32)`), which encodes it back as that number; the
/// discriminant that Rust gives that variant plays no part. `#[asn1(type = "INTEGER")]` on the enum makes it an ASN.1 `INTEGER` with named values;
/// `type = "ENUMERATED"` is the default. Variants take no other `asn1` attribute.
///
/// Besides the codec this derives `TryFrom<repr>` for the enum.
///
/// ```
/// use quarn::{Decode, Encode};
/// use quarn_derive::Enumerated;
///
/// /// `CRLReason ::= ENUMERATED { unspecified (0), keyCompromise (1), ... removeFromCRL (8) }`
/// #[derive(Enumerated, Clone, Copy, Debug, PartialEq)]
/// #[repr(u32)]
/// enum CrlReason {
///     Unspecified = 0,
///     KeyCompromise = 1,
///     RemoveFromCrl = 8,
/// }
///
/// assert_eq!(CrlReason::KeyCompromise.to_der().unwrap(), [0x0a, 0x01, 0x01]);
/// assert_eq!(CrlReason::from_der(&[0x0a, 0x01, 0x08]).unwrap(), CrlReason::RemoveFromCrl);
/// assert!(CrlReason::from_der(&[0x0a, 0x01, 0x07]).is_err());
/// assert_eq!(CrlReason::try_from(0u32).unwrap(), CrlReason::Unspecified);
///
/// /// `Version ::= INTEGER { v1(0), v2(1), v3(2) }`
/// #[derive(Enumerated, Clone, Copy, Debug, PartialEq)]
/// #[asn1(type = "INTEGER")]
/// #[repr(u8)]
/// enum Version {
///     V1 = 0,
///     V2 = 1,
///     V3 = 2,
/// }
///
/// assert_eq!(Version::V3.to_der().unwrap(), [0x02, 0x01, 0x02]);
/// ```
#[proc_macro_derive(Enumerated, attributes(asn1))]
pub fn derive_enumerated(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Enumerated, input)
}

/// Derives the codec of an ASN.1 `SEQUENCE` for a struct with named fields.
///
/// The fields are the components, in declaration order. Each field's type must decode and encode
/// itself (`quarn::Decode`, `quarn::Encode`), or be converted through the ASN.1 type that its
/// `type` entry names. The fields' `asn1` entries say how each is tagged and whether it may be
/// absent: `context_specific`, `application`, `private`, `tag_mode`, `optional`, `default`,
/// `extensible`, `type` (see the crate documentation). A field that may be absent (`optional`,
/// `default`, or an `Option`) needs a tag that no field after it uses up to the next required
/// field, or a decoder could not tell which one it meets; the derive rejects such a clash, on the
/// later field, where it sees both tags: from tag keys, from `type`, and from the runtime's types
/// (`Option<u32>` before a `u32` is refused, and an optional `Any`, which takes every tag, before
/// any field). Tags that only the compiler knows (your own `Sequence` or `Choice` types, type
/// parameters) are not checked. The struct's own `#[asn1(tag_mode = "...")]` is the default tagging of its
/// tagged fields, and of the struct's own tag: `#[asn1(application = "n")]` (or `private`, or
/// `context_specific`) on the struct tags the whole SEQUENCE, and that tag becomes the type's
/// `quarn::FixedTag`. The struct's first lifetime parameter, if any, is the lifetime of the
/// decoded input, which fields such as `Any<'a>` or `OctetStringRef<'a>` borrow from.
///
/// ```
/// use quarn::asn1::{BitStringRef, IntRef};
/// use quarn::{Decode, Encode};
/// use quarn_derive::{Enumerated, Sequence};
///
/// #[derive(Enumerated, Clone, Copy, Debug, Default, PartialEq)]
/// #[asn1(type = "INTEGER")]
/// #[repr(u8)]
/// enum Version {
///     #[default]
///     V1 = 0,
///     V2 = 1,
///     V3 = 2,
/// }
///
/// /// The head of a TBSCertificate: `[0] EXPLICIT Version DEFAULT v1`, the serial number, and a
/// /// unique identifier `[1] IMPLICIT BIT STRING OPTIONAL`.
/// #[derive(Sequence, Debug, PartialEq)]
/// struct Head<'a> {
///     #[asn1(context_specific = "0", default = "Default::default")]
///     version: Version,
///     serial_number: IntRef<'a>,
///     #[asn1(context_specific = "1", tag_mode = "IMPLICIT", optional = "true")]
///     issuer_unique_id: Option<BitStringRef<'a>>,
/// }
///
/// // A v1 value leaves the version out.
/// let v1 = [0x30, 0x03, 0x02, 0x01, 0x2a];
/// let head = Head::from_der(&v1).unwrap();
/// assert_eq!((head.version, head.serial_number.as_bytes()), (Version::V1, &[0x2a][..]));
/// assert_eq!(head.to_der().unwrap(), v1);
///
/// let v2 = [0x30, 0x0c, 0xa0, 0x03, 0x02, 0x01, 0x01, 0x02, 0x01, 0x2a, 0x81, 0x02, 0x00, 0xff];
/// let head = Head::from_der(&v2).unwrap();
/// assert_eq!(head.version, Version::V2);
/// assert_eq!(head.issuer_unique_id.unwrap().raw_bytes(), [0xff]);
/// assert_eq!(head.to_der().unwrap(), v2);
/// ```
#[proc_macro_derive(Sequence, attributes(asn1))]
pub fn derive_sequence(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Sequence, input)
}

/// Derives `quarn::ValueOrd`, the order of a type's values.
///
/// On a struct with named fields the fields compare one after another, in declaration order,
/// each by its DER encoding (`quarn::QuarnOrd`), or through the ASN.1 type of its `type` entry;
/// the first field that differs decides. On an enum, two values of one variant compare by their
/// inner values' `ValueOrd`, and values of different variants by the variants' declaration order.
/// Every enum variant must wrap exactly one value.
///
/// ```
/// use core::cmp::Ordering;
/// use quarn::asn1::{GeneralizedTime, ObjectIdentifier, UtcTime};
/// use quarn::{Decode, ValueOrd};
/// use quarn_derive::{Choice, Sequence, ValueOrd};
///
/// #[derive(Sequence, ValueOrd, Debug)]
/// struct Attribute {
///     id: ObjectIdentifier,
///     value: u8,
/// }
///
/// let a = Attribute { id: ObjectIdentifier::new("2.5.4.3"), value: 9 };
/// let b = Attribute { id: ObjectIdentifier::new("2.5.4.6"), value: 1 };
/// assert_eq!(a.value_cmp(&b).unwrap(), Ordering::Less);
///
/// /// UTCTime holds the years up to 2049, GeneralizedTime the later ones, so declaration order
/// /// keeps the times in order.
/// #[derive(Choice, ValueOrd, Debug)]
/// enum Time {
///     UtcTime(UtcTime),
///     GeneralTime(GeneralizedTime),
/// }
///
/// let early = Time::from_der(b"\x17\x0d200101000000Z").unwrap();
/// let late = Time::from_der(b"\x17\x0d490101000000Z").unwrap();
/// let later = Time::from_der(b"\x18\x0f20500101000000Z").unwrap();
/// assert_eq!(early.value_cmp(&late).unwrap(), Ordering::Less);
/// assert_eq!(later.value_cmp(&late).unwrap(), Ordering::Greater);
/// ```
/// Derives the codecs of an ASN.1 `SET` on a struct with named fields.
///
/// The fields take the attributes of a `Sequence`'s, and DER writes and reads them in
/// the canonical order of their tags (X.680 8.6: universal, application, context-specific, then
/// private, each by number), whatever the order of their declaration. A field's tag is its tag
/// entry, its `type`'s, or the tags that its Rust type's `quarn::Choice::TAGS` gives (of the value
/// inside an `Option` or a `Box`): one for a type of one tag, those of its alternatives for a
/// derived CHOICE. An untagged CHOICE stands where the alternative it holds puts it, as X.690 10.3
/// has DER place it; one that keeps unlisted alternatives (`other`) takes every tag and cannot
/// stand in a SET untagged. Two fields whose tags meet are a compile error: on the field, when
/// attributes give both tags, or when the order's constant `quarn::Set::CANONICAL_ORDER` is
/// evaluated, when types give them. `from_der` takes the components in the canonical order only,
/// as DER does (`SET components not in DER order` where a CHOICE places them); `from_ber` takes
/// them in any order. One field marked `other`, a `Vec<Any>`, makes the SET extensible: it keeps
/// the components of tags that no other field has, as they came, and DER writes them back where
/// their tags put them among the others.
///
/// ```
/// use quarn::asn1::{PrintableStringRef, TeletexStringRef};
/// use quarn::{Decode, Encode};
/// use quarn_derive::Set;
///
/// /// X.411's PDSParameter, its TeletexString (20) declared before its PrintableString (19).
/// #[derive(Set, Debug, PartialEq)]
/// struct PdsParameter<'a> {
///     teletex_string: Option<TeletexStringRef<'a>>,
///     printable_string: Option<PrintableStringRef<'a>>,
/// }
///
/// let der = [0x31, 0x06, 0x13, 0x01, b'P', 0x14, 0x01, b'T'];
/// let parameter = PdsParameter::from_der(&der).unwrap();
/// assert_eq!(parameter.printable_string.unwrap().as_str(), "P");
/// assert_eq!(parameter.to_der().unwrap(), der);
/// ```
#[proc_macro_derive(Set, attributes(asn1))]
pub fn derive_set(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::Set, input)
}

#[proc_macro_derive(ValueOrd, attributes(asn1))]
pub fn derive_value_ord(input: TokenStream) -> TokenStream {
    bridge::expand(Derive::ValueOrd, input)
}
