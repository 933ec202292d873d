//! Distinguished names (RFC 5280, section 4.1.2.4).

use quarn::asn1::{Any, ObjectIdentifier, SetOf};
use quarn_derive::{Sequence, ValueOrd};

/// `Name ::= CHOICE { rdnSequence RDNSequence }`: the one alternative stands for the whole.
pub type Name<'a> = Vec<RelativeDistinguishedName<'a>>;

/// `RelativeDistinguishedName ::= SET SIZE (1..MAX) OF AttributeTypeAndValue`: usually one
/// attribute, several in a multi-valued RDN such as `OU=Web+OU=Conformance`.
pub type RelativeDistinguishedName<'a> = SetOf<AttributeTypeAndValue<'a>>;

/// `AttributeTypeAndValue ::= SEQUENCE { type AttributeType, value AttributeValue }`; the value is
/// any type (a `DirectoryString`, `PrintableString`, `IA5String`, ...), kept as it was encoded.
#[derive(Sequence, ValueOrd, Clone, Debug, PartialEq, Eq)]
pub struct AttributeTypeAndValue<'a> {
    pub oid: ObjectIdentifier,
    pub value: Any<'a>,
}
