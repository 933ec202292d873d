enum GeneralName<'a> { #[asn1(context_specific = "1", type = "IA5String")] Rfc822Name(Ia5StringRef<'a>), #[asn1(other = "true")] Other(Any<'a>), #[asn1(context_specific = "2", type = "IA5String")] DnsName(Ia5StringRef<'a>) }
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::Choice<'a> for GeneralName<'a> {
    const TAGS: ::quarn::Tags = ::quarn::Tags::Every;
    fn can_decode(tag: ::quarn::Tag) -> bool {
        let _ = tag;
        true
    }
}
#[automatically_derived]
impl<'a> ::quarn::Decode<'a> for GeneralName<'a> {
    fn decode<R: ::quarn::Reader<'a>>(reader: &mut R) -> ::quarn::Result<Self> {
        let tag = reader.peek_tag()?;
        match ::quarn::Tags::alternative(const {
            ::quarn::Tags::AnyOf(&[::quarn::Tags::One(::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N1,
            }), ::quarn::Tags::One(::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            })])
        }, tag) {
            0 => ::quarn::for_field("GeneralName", "Rfc822Name", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::decode_explicit_alternative::<::quarn::asn1::Ia5StringRef, R>(reader, tag)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::Rfc822Name),
            1 => ::quarn::for_field("GeneralName", "DnsName", || {
                let value = ::core::convert::TryInto::try_into(::quarn::asn1::decode_explicit_alternative::<::quarn::asn1::Ia5StringRef, R>(reader, tag)?)?;
                ::core::result::Result::Ok(value)
            }).map(Self::DnsName),
            _ => ::quarn::in_field(reader.decode::<Any<'a>>(), "GeneralName", "Other").map(Self::Other),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for GeneralName<'a> {
    fn encode_value(&self, encoder: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        match self {
            Self::Rfc822Name(variant) => ::quarn::for_field("GeneralName", "Rfc822Name", || ::quarn::Encode::encode(&::quarn::asn1::Ia5StringRef::new(variant)?, encoder)),
            Self::Other(variant) => ::quarn::in_field(::quarn::Encode::encode_content(variant, encoder), "GeneralName", "Other"),
            Self::DnsName(variant) => ::quarn::for_field("GeneralName", "DnsName", || ::quarn::Encode::encode(&::quarn::asn1::Ia5StringRef::new(variant)?, encoder)),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::Tagged for GeneralName<'a> {
    fn tag(&self) -> ::quarn::Tag {
        match self {
            Self::Rfc822Name(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N1,
            },
            Self::Other(variant) => ::quarn::Tagged::tag(variant),
            Self::DnsName(_) => ::quarn::Tag::ContextSpecific {
                constructed: true,
                number: ::quarn::TagNumber::N2,
            },
        }
    }
}
