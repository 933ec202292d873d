//! Strict ASN.1 DER (ITU-T X.690) encoding and decoding.
//!
//! Values are read with [`Decode::from_der`] and written with [`Encode::to_der`]. `from_der` accepts
//! DER only: every BER freedom (indefinite or padded lengths, constructed strings, unsorted `SET
//! OF`, DEFAULT values written out, ...) is an [`Error`] that names the fault, the byte of the
//! input where it was found, and the way from the outermost value down to the field or element
//! that holds it. Input from peers that send BER is read with [`Decode::from_ber`], which accepts
//! what X.690 allows (see [`EncodingRules`]); whatever was read, encoding always writes DER.
//!
//! BER may send a string in segments, which cannot be borrowed from the input as one slice. The
//! owned string types ([`String`](alloc::string::String) for UTF8String,
//! [`OctetString`](asn1::OctetString), [`BmpString`](asn1::BmpString),
//! [`UniversalString`](asn1::UniversalString)) join the segments. The borrowed ones (`&[u8]`, `&str`,
//! [`OctetStringRef`](asn1::OctetStringRef), [`BitStringRef`](asn1::BitStringRef), the `…Ref`
//! character strings, [`Any`](asn1::Any)) never copy: a segmented value is an
//! [`ErrorKind::SegmentedBorrowed`] that names the owned type to decode it into. A field whose
//! value arrives segmented is therefore typed with the owned type. The owned counterpart of `Any`,
//! [`OwnedAny`](asn1::OwnedAny), joins the segments anywhere inside the value it holds, which it
//! holds in DER as far as the tags alone say how.
//!
//! Types describe themselves through a few small traits: [`DecodeValue`] and [`EncodeValue`] handle
//! the content octets, [`FixedTag`] or [`Tagged`] give the tag, and blanket implementations join
//! them into whole TLV codecs ([`Decode`], [`Encode`]). [`Choice`] lets `Option<T>` decode as "absent
//! unless the next tag is one of `T`'s".
//!
//! What a type implements, and what it gets:
//!
//! - A type with one tag (INTEGER, ENUMERATED, a string type, ...) implements [`DecodeValue`],
//!   [`EncodeValue`] and [`FixedTag`], and gets [`Tagged`], [`Decode`], [`Encode`] and [`Choice`].
//! - A SEQUENCE implements [`DecodeValue`], [`EncodeValue`] and [`Sequence`], and gets [`FixedTag`]
//!   and all that follows from it.
//! - A CHOICE implements [`Decode`], [`Choice`], [`EncodeValue`] and [`Tagged`], and gets [`Encode`].
//! - Every [`Encode`] type gets [`QuarnOrd`], the DER order; [`ValueOrd`] is each type's own.
//! - `Box<T>` of a SEQUENCE is a SEQUENCE, which is how a type holds itself (the derives read and
//!   write a boxed field or alternative through the type inside, so there a CHOICE may be boxed
//!   too); `Option<T>` has the [`ValueOrd`] of `T` with an absent value first.
//!
//! The crate needs only `core` and `alloc`. Its default feature `std` adds `std::error::Error` for
//! [`Error`] and the conversions between the time types and `std::time::SystemTime`; without it
//! (`default-features = false`) the crate and the derives' output build under `#![no_std]`.
//!
//! ```
//! use quarn::asn1::{ObjectIdentifier, Utf8StringRef};
//! use quarn::{Decode, Encode};
//!
//! let oid: ObjectIdentifier = "1.2.840.113549.1.1.11".parse().unwrap();
//! let der = oid.to_der().unwrap();
//! assert_eq!(der, [0x06, 0x09, 0x2a, 0x86, 0x48, 0x86, 0xf7, 0x0d, 0x01, 0x01, 0x0b]);
//! assert_eq!(ObjectIdentifier::from_der(&der).unwrap(), oid);
//!
//! let name = Utf8StringRef::from_der(&[0x0c, 0x02, b'h', b'i']).unwrap();
//! assert_eq!(name.as_str(), "hi");
//! ```

#![no_std]
#![forbid(unsafe_code)]
#![warn(missing_docs)]

extern crate alloc;
#[cfg(feature = "std")]
extern crate std;

pub mod asn1;
mod ber_reader;
mod boxed;
mod decode;
mod encode;
mod encode_ref;
mod error;
mod header;
mod length;
mod nested;
mod ord;
mod reader;
mod rules;
mod set_order;
mod slice_reader;
mod tag;
mod tagged;
mod tags;
mod writer;

pub use ber_reader::BerReader;
pub use decode::{decode_number, Choice, Decode, DecodeImplicit, DecodeValue};
pub use encode::{Encode, EncodeValue};
pub use encode_ref::EncodeRef;
pub use error::{
    decode_field, encode_field, for_field, in_field, Error, ErrorKind, IntegerType, PathSegment,
    RefusedCharacter, Result,
};
pub use header::Header;
pub use length::Length;
pub use ord::{QuarnOrd, ValueOrd};
pub use reader::Reader;
pub use rules::EncodingRules;
pub use set_order::{encoding_order, follows_in_set, orders_by_value, write_set, EncodingOrder};
pub use slice_reader::SliceReader;
pub use tag::{Class, Tag, TagMode, TagNumber};
pub use tagged::{canonical_order, component_with_tag, FixedForm, FixedTag, Sequence, Set, Tagged};
pub use tags::Tags;
pub use writer::Writer;
