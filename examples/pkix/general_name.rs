//! `GeneralName` (RFC 5280, section 4.2.1.6), from the `IMPLICIT TAGS` module.

use quarn::asn1::{Any, Ia5StringRef, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Sequence};

use super::name::Name;

/// `GeneralNames ::= SEQUENCE SIZE (1..MAX) OF GeneralName`
pub type GeneralNames<'a> = Vec<GeneralName<'a>>;

/// `x400Address [3] ORAddress` is kept raw, as the tag and content octets it came with: its
/// `ORAddress` is a structure of its own that no test certificate carries.
///
/// `directoryName` is explicitly tagged although the module is implicit: `Name` is a CHOICE, and
/// a CHOICE cannot be tagged implicitly.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum GeneralName<'a> {
    #[asn1(context_specific = "0")]
    OtherName(OtherName<'a>),
    #[asn1(context_specific = "1")]
    Rfc822Name(Ia5StringRef<'a>),
    #[asn1(context_specific = "2")]
    DnsName(Ia5StringRef<'a>),
    #[asn1(context_specific = "3")]
    X400Address(Any<'a>),
    #[asn1(context_specific = "4", tag_mode = "EXPLICIT")]
    DirectoryName(Name<'a>),
    #[asn1(context_specific = "5")]
    EdiPartyName(EdiPartyName<'a>),
    #[asn1(context_specific = "6")]
    UniformResourceIdentifier(Ia5StringRef<'a>),
    #[asn1(context_specific = "7")]
    IpAddress(OctetStringRef<'a>),
    #[asn1(context_specific = "8")]
    RegisteredId(ObjectIdentifier),
}

/// `OtherName ::= SEQUENCE { type-id OBJECT IDENTIFIER, value [0] EXPLICIT ANY DEFINED BY type-id }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct OtherName<'a> {
    pub type_id: ObjectIdentifier,
    #[asn1(context_specific = "0", tag_mode = "EXPLICIT")]
    pub value: Any<'a>,
}

/// `EDIPartyName ::= SEQUENCE { nameAssigner [0] DirectoryString OPTIONAL, partyName [1]
/// DirectoryString }`: both tags explicit, as `DirectoryString` is a CHOICE.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EdiPartyName<'a> {
    #[asn1(context_specific = "0", optional = "true")]
    pub name_assigner: Option<Any<'a>>,
    #[asn1(context_specific = "1")]
    pub party_name: Any<'a>,
}
