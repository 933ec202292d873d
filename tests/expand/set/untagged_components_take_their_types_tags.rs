struct PdsParameter<'a> {
    teletex_string: Option<TeletexStringRef<'a>>,
    printable_string: Option<PrintableStringRef<'a>>,
    #[asn1(type = "UTF8String")]
    note: String,
}
// ---- expands to ----
#[automatically_derived]
impl<'a> ::quarn::DecodeValue<'a> for PdsParameter<'a> {
    fn decode_value<R: ::quarn::Reader<'a>>(reader: &mut R, _header: ::quarn::Header,) -> ::quarn::Result<Self> {
        let mut teletex_string = ::core::option::Option::None;
        let mut printable_string = ::core::option::Option::None;
        let mut note = ::core::option::Option::None;
        let by_tag = reader.encoding_rules() == ::quarn::EncodingRules::Ber || ::quarn::orders_by_value(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS);
        let mut previous = ::core::option::Option::None;
        let mut canonical = <Self as ::quarn::Set<'a>>::CANONICAL_ORDER.iter();
        loop {
            let tag = if by_tag &&!reader.is_finished() {
                ::core::option::Option::Some(reader.peek_tag()?)
            } else { ::core::option::Option::None };
            let index = match tag {
                ::core::option::Option::Some(tag) => {
                    if!::quarn::follows_in_set(reader.encoding_rules(), previous, tag) {
                        return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::SetComponentOrder));
                    }
                    previous = ::core::option::Option::Some(tag);
                    match ::quarn::component_with_tag(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS, <Self as ::quarn::Set<'a>>::CANONICAL_ORDER, tag,) {
                        ::core::option::Option::Some(index) => index,
                        ::core::option::Option::None => ::core::primitive::usize::MAX,
                    }
                }
                ::core::option::Option::None => match canonical.next() {
                    ::core::option::Option::Some(index) => *index,
                    ::core::option::Option::None => break,
                },
            };
            match index {
                0usize => if teletex_string.is_none() {
                    teletex_string = ::core::option::Option::Some({
                        let teletex_string = ::quarn::decode_field::<Option<TeletexStringRef<'a>>, R>(reader, "PdsParameter", "teletex_string")?;
                        teletex_string
                    });
                    continue;
                },
                1usize => if printable_string.is_none() {
                    printable_string = ::core::option::Option::Some({
                        let printable_string = ::quarn::decode_field::<Option<PrintableStringRef<'a>>, R>(reader, "PdsParameter", "printable_string")?;
                        printable_string
                    });
                    continue;
                },
                2usize => if note.is_none() {
                    note = ::core::option::Option::Some({
                        let note: String = ::quarn::for_field("PdsParameter", "note", || {
                            let value = ::core::convert::TryInto::try_into(reader.decode::<::quarn::asn1::Utf8StringRef>()?)?;
                            ::core::result::Result::Ok(value)
                        })?;
                        note
                    });
                    continue;
                },
                _ => {}
            }
            if let ::core::option::Option::Some(tag) = tag {
                return ::core::result::Result::Err(reader.error(::quarn::ErrorKind::TagUnexpected {
                    expected: ::core::option::Option::None,
                    actual: tag,
                }));
            }
        }
        match (teletex_string, printable_string, note,) {
            (::core::option::Option::Some(teletex_string), ::core::option::Option::Some(printable_string), ::core::option::Option::Some(note),) => ::core::result::Result::Ok(Self {
                teletex_string,
                printable_string,
                note
            }),
            _ => ::core::unreachable!("the canonical order holds every component"),
        }
    }
}
#[automatically_derived]
impl<'a> ::quarn::EncodeValue for PdsParameter<'a> {
    fn encode_value(&self, writer: &mut impl ::quarn::Writer) -> ::quarn::Result<()> {
        let order = ::quarn::encoding_order(<Self as ::quarn::Set<'a>>::COMPONENT_TAGS, <Self as ::quarn::Set<'a>>::CANONICAL_ORDER, |index| match index {
            0usize => self.teletex_string.as_ref().map(::quarn::Tagged::tag),
            1usize => self.printable_string.as_ref().map(::quarn::Tagged::tag),
            _ => ::core::option::Option::None
        },);
        for index in order.iter() {
            match *index {
                0usize => ::quarn::encode_field(&self.teletex_string, writer, "PdsParameter", "teletex_string")?,
                1usize => ::quarn::encode_field(&self.printable_string, writer, "PdsParameter", "printable_string")?,
                2usize => ::quarn::for_field("PdsParameter", "note", || ::quarn::Encode::encode(&::quarn::asn1::Utf8StringRef::new(&self.note)?, writer))?,
                _ => {}
            }
        }
        ::core::result::Result::Ok(())
    }
}
#[automatically_derived]
impl<'a> ::quarn::Sequence<'a> for PdsParameter<'a> {
    const TYPE_TAG: ::quarn::Tag = ::quarn::Tag::Set;
}
#[automatically_derived]
impl<'a> ::quarn::Set<'a> for PdsParameter<'a> {
    const COMPONENT_TAGS: &'static[::quarn::Tags] = &[<TeletexStringRef<'a> as ::quarn::Choice<'a>>::TAGS, <PrintableStringRef<'a> as ::quarn::Choice<'a>>::TAGS, ::quarn::Tags::One(::quarn::Tag::Utf8String)];
    const CANONICAL_ORDER: &'static[usize] = &::quarn::canonical_order([<TeletexStringRef<'a> as ::quarn::Choice<'a>>::TAGS, <PrintableStringRef<'a> as ::quarn::Choice<'a>>::TAGS, ::quarn::Tags::One(::quarn::Tag::Utf8String)]);
}
