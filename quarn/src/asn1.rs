//! The ASN.1 types: the runtime forms of the universal types, and the wrappers for tagging.

mod any;
mod ber_to_der;
mod big_integer;
mod bit_string;
mod bmp_string;
mod boolean;
mod bytes;
mod character_string;
mod components;
mod date_time;
mod general_string;
mod generalized_time;
mod ia5_string;
mod integer;
mod null;
mod numeric_string;
mod object_identifier;
mod octet_string;
mod owned_any;
mod printable_string;
mod sequence_of;
mod set_of;
mod tagged_ref;
mod tagged_value;
mod teletex_string;
mod text;
mod universal_string;
mod utc_time;
mod utf8_string;
mod videotex_string;
mod visible_string;
mod wide_string;

pub use any::Any;
pub use big_integer::{IntRef, UintRef};
pub use bit_string::BitStringRef;
pub use bmp_string::BmpString;
pub use components::{Components, Unlisted};
pub use date_time::DateTime;
pub use general_string::GeneralStringRef;
pub use generalized_time::GeneralizedTime;
pub use ia5_string::Ia5StringRef;
pub use null::Null;
pub use numeric_string::NumericStringRef;
pub use object_identifier::ObjectIdentifier;
pub use octet_string::{OctetString, OctetStringRef};
pub use owned_any::OwnedAny;
pub use printable_string::PrintableStringRef;
pub use set_of::SetOf;
pub use tagged_ref::{ApplicationRef, ContextSpecificRef, PrivateRef, TaggedRef, UniversalRef};
pub use tagged_value::{
    decode_explicit_alternative, decode_implicit_alternative, Application, ContextSpecific,
    Private, TaggedValue, Universal,
};
pub use teletex_string::TeletexStringRef;
pub use universal_string::UniversalString;
pub use utc_time::UtcTime;
pub use utf8_string::Utf8StringRef;
pub use videotex_string::VideotexStringRef;
pub use visible_string::VisibleStringRef;
